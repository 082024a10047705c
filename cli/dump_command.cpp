// zelmora-cli dump: the hex listing of the image, as the debug command "List Doc" shows it.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/listing_output.h"
#include "model/diagnostic_listing.h"
#include "model/path_text.h"
#include "model/rdf_file.h"

#include <ostream>

namespace zelmora::cli {
namespace {

// Declared ahead because kDump needs its address, while its body needs kDump for usage errors.
int RunDump(const Arguments& arguments, CommandIo& io);

const Command kDump{"dump",
                    "print the image of a radio data file in hexadecimal",
                    {{"FILE.rdf", "[--output]", "[--force]"}},
                    "Prints the image of FILE, 16 bytes a line, and the first bytes of six "
                    "channel records.\n",
                    {{"", {ListingOutputOption(), ForceOption()}}},
                    "",
                    &RunDump};

int RunDump(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& args = arguments.operands();
    if (args.size() != 1) {
        return UsageError(kDump, io, args.empty() ? "no file named" : "too many arguments");
    }
    RadioDocument document;
    StreamMessageSink sink(io.err);
    if (!LoadRadioDataFile(sink, document, PathFromUtf8(args[0]))) {
        return kExitFailure;
    }
    // Set up only after the file has loaded, so an unreadable input ends the command before the
    // output is considered.
    ListingOutput listing(arguments, io);
    if (!listing.writable({args[0]})) {
        return kExitFailure;
    }
    for (const auto& line : ListDocumentLines(document)) {
        listing.out() << line << '\n';
    }
    // finish() decides the exit code: it is given success and may return another.
    return listing.finish(kExitSuccess);
}

} // namespace
// Must stay below kDump: static objects of one source file are initialised from top to bottom, and
// the registration copies the finished command.
ZELMORA_CLI_COMMAND(kDump);
} // namespace zelmora::cli
