// zelmora-cli compare: the image bytes in which two files differ, as "Reference Compare" shows
// them after "Reference Copy" of the reference file.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/diagnostic_listing.h"

#include <ostream>

namespace zelmora::cli {
namespace {

int RunCompare(const Arguments& arguments, CommandIo& io);

const Command kCompare{
    "compare",
    "list the image bytes in which two radio data files differ",
    {{"CURRENT.rdf", "REFERENCE.rdf"}},
    "Prints one line for each image byte that differs: its offset, C= the byte of CURRENT,\n"
    "R= the byte of REFERENCE.\n",
    {},
    "",
    &RunCompare};

int RunCompare(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& args = arguments.operands();
    if (args.size() != 2) {
        return UsageError(kCompare, io,
                          args.size() < 2 ? "two files are needed" : "too many arguments");
    }
    RadioDocument current;
    RadioDocument reference;
    if (!LoadInputOfTwo(args[0], current, io) || !LoadInputOfTwo(args[1], reference, io)) {
        return kExitFailure;
    }
    for (const auto& line : ReferenceCompareLines(current, reference)) {
        io.out << line << '\n';
    }
    return kExitSuccess;
}

} // namespace
ZELMORA_CLI_COMMAND(kCompare);
} // namespace zelmora::cli
