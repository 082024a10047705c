/*
 * Reads a text file into a string up to a size limit, and saves text through the same replacing
 * writer as radio data files.
 */
#include "model/text_file.h"

#include "model/file_io.h"

#include <cstdint>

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
    // The size is tested before each read and the block is then appended whole, so a file over the
    // limit yields text longer than maxBytes, which the caller must check.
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
    const SaveResult saved =
        SaveFileReplacing(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return {saved.ok(), saved.reason};
}

} // namespace zelmora
