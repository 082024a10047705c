// zelmora-cli list: the memory listing that File/Print prints.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/listing_output.h"
#include "model/memory_listing.h"
#include "model/path_text.h"
#include "model/rdf_file.h"

#include <ostream>

namespace zelmora::cli {
namespace {

int RunList(const Arguments& arguments, CommandIo& io);

const Command kList{"list",
                    "print the list of programmed memory channels",
                    {{"FILE.rdf", "[--output]", "[--force]"}},
                    "Prints the channel listing that File/Print prints for FILE.\n",
                    {{"", {ListingOutputOption(), ForceOption()}}},
                    "",
                    &RunList};

// Loads FILE, checks that the output may be written, and only then builds the listing. The load
// reports its problems through sink to standard error, so they do not mix with the listing.
int RunList(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& args = arguments.operands();
    if (args.size() != 1) {
        return UsageError(kList, io, args.empty() ? "no file named" : "too many arguments");
    }
    const auto path = PathFromUtf8(args[0]);
    RadioDocument document;
    StreamMessageSink sink(io.err);
    if (!LoadRadioDataFile(sink, document, path)) {
        return kExitFailure;
    }
    ListingOutput output(arguments, io);
    // The input name goes along so that --output cannot name the file being listed.
    if (!output.writable({args[0]})) {
        return kExitFailure;
    }
    // Only the file name, without its folder, is handed to the listing.
    const auto listing = BuildMemoryListing(document, PathToUtf8(path.filename()));
    if (!listing) {
        sink.showError("Out of memory");
        return kExitFailure;
    }
    for (const auto& line : *listing) {
        output.out() << PrintableText(line) << '\n';
    }
    // Needed even after all lines are out: with --output they sit in a buffer until finish writes
    // the file.
    return output.finish(kExitSuccess);
}

} // namespace
ZELMORA_CLI_COMMAND(kList);
} // namespace zelmora::cli
