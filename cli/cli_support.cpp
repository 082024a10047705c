/*
 * Holds what the commands need around their own work: output that remembers its errors, and checks
 * and messages about files. The output buffer hands bytes to a C stream and keeps the first error
 * number, which at the end of the run decides whether a success code may stand. The file helpers
 * answer yes or no and leave it to the caller what follows.
 */
#include "cli/cli_support.h"

#include "cli/command.h"
#include "model/image_plausibility.h"
#include "model/path_text.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <vector>

namespace zelmora::cli {

bool OutputBuffer::fail() {
    if (error_ == 0) {
        // A failure without an error number still gets one, because a nonzero `error_` is what
        // marks the stream as failed.
        error_ = errno != 0 ? errno : EIO;
    }
    return false;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type ch) {
    // An end-of-file argument carries no character to write, and `not_eof` turns it into a value
    // that means success.
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize OutputBuffer::xsputn(const char* data, std::streamsize count) {
    // Nothing more is written after a failure, so the output ends at the gap instead of going on
    // behind it.
    if (error_ != 0) {
        return 0;
    }
    // Cleared so that an older error is not taken for the reason this write failed.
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
    // A code that already tells of a failure is kept; only success is replaced.
    return exitCode == kExitSuccess ? kExitFailure : exitCode;
}

bool NameTheSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) {
        return true;
    }
    // `equivalent` cannot confirm files that do not exist, so the resolved names are compared
    // instead; `weakly_canonical` accepts a path whose last parts are missing.
    const auto whereA = std::filesystem::weakly_canonical(a, error);
    if (error) {
        return false;
    }
    const auto whereB = std::filesystem::weakly_canonical(b, error);
    return !error && whereA == whereB;
}

bool ReportLooksDamaged(const RadioDocument& document, const std::string& heading,
                        std::ostream& err) {
    const std::vector<std::string> damaged = ImplausibleParts(document);
    if (damaged.empty()) {
        return false;
    }
    err << heading << "\n";
    for (const std::string& line : damaged) {
        err << "  " << line << "\n";
    }
    return true;
}

namespace {

// Passes messages on and notes whether one of them named the file.
class NamingSink final : public MessageSink {
public:
    NamingSink(std::ostream& err, std::string shownName)
        : out_(err), shownName_(std::move(shownName)) {}
    MessageAnswer show(const Message& message) override {
        // Once set it stays set: one message with the name is enough, whatever follows.
        named_ = named_ || message.text.find(shownName_) != std::string::npos;
        return out_.show(message);
    }
    bool named() const { return named_; }

private:
    StreamMessageSink out_;
    std::string shownName_;
    bool named_ = false;
};

} // namespace

bool LoadNamingTheFile(const std::string& argument, std::ostream& err,
                       const std::function<bool(MessageSink&)>& load) {
    // The argument goes through a path and back, so the name searched for is spelled as a path's
    // text is.
    NamingSink sink(err, PathToUtf8(PathFromUtf8(argument)));
    if (load(sink)) {
        return true;
    }
    if (!sink.named()) {
        err << "(in " << PrintableText(argument) << ")\n";
    }
    return false;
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
