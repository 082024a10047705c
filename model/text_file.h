#pragma once
// Whole text files for the channel exchange: read at once (with a size limit), saved as radio
// data files are (SaveFileReplacing), so an existing file is never left half written.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora {

struct TextFileResult {
    bool ok = false;
    std::string error; // the reason, for a message
};

// Reads at most `maxBytes` + 1 bytes, so a caller can tell a file that is too large.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::string& error);
TextFileResult WriteTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace zelmora
