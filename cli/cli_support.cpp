#include "cli/cli_support.h"

#include <ostream>

namespace zelmora::cli {

void StreamMessageSink::showError(std::string_view message) {
    stream_ << message;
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

} // namespace zelmora::cli
