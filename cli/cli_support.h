#pragma once
// What the file commands of zelmora-cli share: messages on standard error, loading a file.

#include "model/message_sink.h"
#include "model/radio_document.h"
#include "model/text_util.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <streambuf>
#include <string>

namespace zelmora::cli {

// The commands' standard output. It keeps the reason of the first write that failed, which a
// plain stream forgets: a long listing fails somewhere in the middle, not at the final flush.
class OutputBuffer final : public std::streambuf {
public:
    explicit OutputBuffer(std::FILE* file) : file_(file) {}
    // Writes out what is still buffered. 0 when every byte reached the file, else the error
    // number of the first failure (EIO when the system gave none).
    int finish();

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool fail();

    std::FILE* file_;
    int error_ = 0;
};

// Ends the run: with output that could not be written, says why on `err` and turns success
// into failure.
int ReportUnwrittenOutput(OutputBuffer& out, std::ostream& err, int exitCode);

// True (after saying so on io.err) when `path` exists and may not be replaced.
bool RefusesToReplace(const std::filesystem::path& path, const std::string& argument, bool force,
                      std::ostream& err);

// True when the two names reach the same file: the same path, a link to it, or (for a file not
// made yet) the same place once the names are resolved.
bool NameTheSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// When the image looks damaged (a field holding what a radio never writes there): `heading` as
// a line on `err`, then each finding indented, and true. The caller says what follows from it.
bool ReportLooksDamaged(const RadioDocument& document, const std::string& heading,
                        std::ostream& err);

// For commands of two files, where "Radio data file has invalid format" could be about either:
// runs `load` with its messages on `err` and, when it fails with no message naming `argument`,
// adds the line "(in ARGUMENT)".
bool LoadNamingTheFile(const std::string& argument, std::ostream& err,
                       const std::function<bool(MessageSink&)>& load);

} // namespace zelmora::cli
