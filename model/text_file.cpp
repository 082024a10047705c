#include "model/text_file.h"

#include "model/rdf_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zelmora {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::string& error) {
    const auto source = OpenInputFile(path);
    if (!source) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::string text;
    std::uint8_t buffer[65536];
    while (text.size() <= maxBytes) {
        const std::size_t got = source->read(buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        text.append(reinterpret_cast<const char*>(buffer), got);
    }
    return text;
}

TextFileResult WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    temporary += ".zelmora-tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return {false, std::strerror(errno)};
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return {false, "the file could not be written in full"};
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return {false, error.message()};
    }
    return {true, {}};
}

} // namespace zelmora
