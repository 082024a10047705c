/*
 * Chooses once, in the constructor, between standard output and a file, and file_ being empty
 * means standard output from then on. A command calls writable before it produces lines, sends
 * them to out(), and ends with finish, which alone touches the file.
 */
#include "cli/listing_output.h"

#include "cli/cli_support.h"
#include "model/path_text.h"
#include "model/text_file.h"

#include <ostream>

namespace zelmora::cli {

ListingOutput::ListingOutput(const Arguments& args, CommandIo& io)
    : io_(io), force_(args.has(ForceOption().name)) {
    if (auto file = args.value(ListingOutputOption().name); file && *file != "-") {
        file_ = std::move(file);
    }
}

bool ListingOutput::writable(const std::vector<std::string>& inputs) const {
    if (!file_) {
        return true;
    }
    // Not even --force lets the text replace the file it lists.
    for (const std::string& input : inputs) {
        if (NameTheSameFile(PathFromUtf8(input), PathFromUtf8(*file_))) {
            io_.err << "zelmora-cli: " << PrintableText(*file_)
                    << " is the file being read; the listing would replace it\n";
            return false;
        }
    }
    // Comes after the loop because force_ can let an existing file be replaced, while an input
    // must be refused regardless.
    return !RefusesToReplace(PathFromUtf8(*file_), *file_, force_, io_.err);
}

int ListingOutput::finish(int exitCode, int failureCode) {
    if (!file_) {
        return exitCode;
    }
    // A command that returns without finish leaves the old file untouched and loses the buffered
    // lines.
    const TextFileResult written = WriteTextFile(PathFromUtf8(*file_), buffer_.str());
    if (!written.ok) {
        io_.err << "zelmora-cli: cannot write " << PrintableText(*file_) << ": " << written.error
                << "\n";
        return failureCode;
    }
    return exitCode;
}

} // namespace zelmora::cli
