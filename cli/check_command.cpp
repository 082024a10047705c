// zelmora-cli check: loads a file with every check the program makes and summarises it.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "model/channel_numbering.h"
#include "model/cp1252.h"
#include "model/path_text.h"
#include "model/rdf_file.h"
#include "model/rdf_header.h"

#include <ostream>

namespace zelmora::cli {
namespace {

// Loads one file, prints a one-line summary on standard output and then looks for damage in the
// image. The summary comes first, so a damaged file still gets its line before the findings go to
// standard error. Failure is returned for a file that does not load and for one that looks
// damaged.
int RunCheck(const Arguments& arguments, CommandIo& io);

const Command kCheck{
    "check",
    "check a radio data file and summarise it",
    {{"FILE.rdf"}},
    "Loads FILE as the program's File/Open does. Prints why it cannot be used and exits 1, or\n"
    "prints one line (radio type, memory channels in use, comment) and exits 0. An image that\n"
    "looks damaged (a field holding what a radio never writes there) is named, field by\n"
    "field, and exits 1: write sends it only with --accept-damaged.\n",
    {},
    "",
    &RunCheck};

int RunCheck(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& args = arguments.operands();
    if (args.size() != 1) {
        return UsageError(kCheck, io, args.empty() ? "no file named" : "too many arguments");
    }
    RadioDocument document;
    StreamMessageSink sink(io.err);
    // The loader explains a failure through the sink, so nothing is added here.
    if (!LoadRadioDataFile(sink, document, PathFromUtf8(args[0]))) {
        return kExitFailure;
    }
    int inUse = 0;
    // Channels are numbered from 1, so the last slot is included in the loop.
    for (int channel = 1; channel <= static_cast<int>(kChannelSlots); ++channel) {
        inUse += IsChannelInUse(document, channel) ? 1 : 0;
    }
    // The stored text is in code page 1252; it is converted to UTF-8 first and then made
    // printable.
    io.out << PrintableText(Cp1252ToUtf8(RadioTypeName(document))) << ": " << inUse
           << (inUse == 1 ? " memory channel" : " memory channels") << " in use";
    const std::string comment = document.documentComment();
    if (comment.empty()) {
        io.out << ", no comment\n";
    } else {
        io.out << ", comment \"" << PrintableText(Cp1252ToUtf8(comment)) << "\"\n";
    }
    if (ReportLooksDamaged(document,
                           "The image of " + PrintableText(args[0]) + " looks damaged:", io.err)) {
        io.err << "zelmora-cli write sends it only with --accept-damaged.\n";
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace
ZELMORA_CLI_COMMAND(kCheck);
} // namespace zelmora::cli
