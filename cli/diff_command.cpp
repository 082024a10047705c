// zelmora-cli diff: what differs between two documents, in words.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "cli/listing_output.h"
#include "model/document_diff.h"

#include <ostream>

namespace zelmora::cli {
namespace {

int RunDiff(const Arguments& arguments, CommandIo& io);

const Command kDiff{
    "diff",
    "say in words what differs between two documents",
    {{"A.rdf", "B.rdf", "[--output]", "[--force]"}},
    "One line per difference, the value of A first: a channel's field by the channel's label\n"
    "(\"1-05 receive frequency: 146.520 -> 147.000\"), the panel and paging settings, the menu\n"
    "items by number and label, the banks, the comment and the channel names and comments. A\n"
    "byte that no named field covers is shown by its offset with both values. The channel\n"
    "summaries are rebuilt from the image on every save and are not compared.\n",
    {{"", {ListingOutputOption(), ForceOption()}}},
    "Exit codes: 0 equal, 1 different, 2 error.\n",
    &RunDiff};

int RunDiff(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& files = arguments.operands();
    if (files.size() != 2) {
        return UsageError(kDiff, io, "two files are needed");
    }
    // diff's own convention: 2 for any error
    RadioDocument a;
    RadioDocument b;
    if (!LoadInputOfTwo(files[0], a, io) || !LoadInputOfTwo(files[1], b, io)) {
        return kExitUsage;
    }
    ListingOutput output(arguments, io);
    if (!output.writable(files)) {
        return kExitUsage;
    }
    const std::vector<std::string> lines = DiffDocuments(a, b);
    for (const std::string& line : lines) {
        output.out() << line << "\n";
    }
    const int result = output.finish(lines.empty() ? kExitSuccess : kExitFailure, kExitUsage);
    // Output that did not go out is an error, not "different": 1 would tell a script the files
    // differ (the message itself comes at the end of the run).
    io.out.flush();
    return io.out ? result : kExitUsage;
}

} // namespace
ZELMORA_CLI_COMMAND(kDiff);
} // namespace zelmora::cli
