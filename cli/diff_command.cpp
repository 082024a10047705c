// zelmora-cli diff: what differs between two documents, in words.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/document_diff.h"

#include <ostream>

namespace zelmora::cli {
namespace {

int RunDiff(const std::vector<std::string>& args, CommandIo& io);

const Command kDiff{
    "diff", "say in words what differs between two documents",
    "Usage: zelmora-cli diff A.rdf B.rdf\n"
    "One line per difference, the value of A first: a channel's field by the channel's label\n"
    "(\"1-05 receive frequency: 146.520 -> 147.000\"), the panel and paging settings, the menu\n"
    "items by number and label, the banks, the comment and the channel names and comments. A\n"
    "byte that no named field covers is shown by its offset with both values. The channel\n"
    "summaries are rebuilt from the image on every save and are not compared.\n"
    "Exit codes: 0 equal, 1 different, 2 error.\n",
    &RunDiff};

int RunDiff(const std::vector<std::string>& args, CommandIo& io) {
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg.starts_with("-") && arg != "-") {
            return UsageError(kDiff, io, "unknown option '" + arg + "'");
        }
        files.push_back(arg);
    }
    if (files.size() != 2) {
        return UsageError(kDiff, io, "two files are needed");
    }
    RadioDocument a;
    RadioDocument b;
    if (!LoadInputOfTwo(files[0], a, io) || !LoadInputOfTwo(files[1], b, io)) {
        return kExitUsage; // diff's own convention: 2 for any error
    }
    const std::vector<std::string> lines = DiffDocuments(a, b);
    for (const std::string& line : lines) {
        io.out << line << "\n";
    }
    return lines.empty() ? kExitSuccess : kExitFailure;
}

} // namespace
ZELMORA_CLI_COMMAND(kDiff);
} // namespace zelmora::cli
