#pragma once
// Where the lines of a listing command (dump, list, show, diff) go: standard output, or with
// --output FILE a file written whole once the listing is complete, so a failure leaves an old
// FILE as it was. '-' names standard output; an existing FILE is replaced only with --force.

#include "cli/command.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zelmora::cli {

class ListingOutput {
public:
    ListingOutput(const Arguments& args, CommandIo& io);

    // False after saying why when FILE is one of `inputs` (the radio data files the listing is
    // made from), or exists and may not be replaced.
    bool writable(const std::vector<std::string>& inputs) const;
    std::ostream& out() { return file_ ? static_cast<std::ostream&>(buffer_) : io_.out; }
    // Writes FILE and returns `exitCode`; `failureCode` after the message when it cannot.
    int finish(int exitCode, int failureCode = kExitFailure);

private:
    CommandIo& io_;
    std::optional<std::string> file_;
    bool force_;
    std::ostringstream buffer_;
};

} // namespace zelmora::cli
