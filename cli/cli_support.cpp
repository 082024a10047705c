#include "cli/cli_support.h"

#include <ostream>

namespace zelmora::cli {

void StreamMessageSink::showError(std::string_view message) {
    stream_ << PrintableText(message, true);
    if (message.empty() || message.back() != '\n') {
        stream_ << '\n';
    }
    stream_.flush();
}

std::filesystem::path PathFromArgument(const std::string& argument) {
    const std::u8string utf8(argument.begin(), argument.end());
    return std::filesystem::path(utf8);
}

bool RefusesToReplace(const std::filesystem::path& path, const std::string& argument, bool force,
                      std::ostream& err) {
    std::error_code ec;
    if (force || !std::filesystem::exists(path, ec)) {
        return false;
    }
    err << "File already exists:\n" << argument << "\n(use --force to replace it)\n";
    return true;
}

std::string FileNameOf(const std::filesystem::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

std::string PrintableText(std::string_view utf8, bool keepLineBreaks) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c1) {
            text += '?';
            ++i;
        } else if ((byte < 0x20 && !(keepLineBreaks && byte == '\n')) || byte == 0x7F) {
            text += '?';
        } else {
            text += static_cast<char>(byte);
        }
    }
    return text;
}

} // namespace zelmora::cli
