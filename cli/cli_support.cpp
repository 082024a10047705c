#include "cli/cli_support.h"

#include "cli/command.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace zelmora::cli {

bool OutputBuffer::fail() {
    if (error_ == 0) {
        error_ = errno != 0 ? errno : EIO;
    }
    return false;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize OutputBuffer::xsputn(const char* data, std::streamsize count) {
    if (error_ != 0) {
        return 0;
    }
    errno = 0;
    const auto written = std::fwrite(data, 1, static_cast<std::size_t>(count), file_);
    if (written != static_cast<std::size_t>(count)) {
        fail();
    }
    return static_cast<std::streamsize>(written);
}

int OutputBuffer::sync() {
    errno = 0;
    if (error_ == 0 && std::fflush(file_) != 0) {
        fail();
    }
    return error_ == 0 ? 0 : -1;
}

int OutputBuffer::finish() {
    sync();
    return error_;
}

int ReportUnwrittenOutput(OutputBuffer& out, std::ostream& err, int exitCode) {
    const int error = out.finish();
    if (error == 0) {
        return exitCode;
    }
    err << "zelmora-cli: cannot write to standard output: " << std::strerror(error) << "\n";
    return exitCode == kExitSuccess ? kExitFailure : exitCode;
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

} // namespace zelmora::cli
