// zelmora-cli export: the programmed channels as rows of the exchange CSV.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "cli/operands.h"
#include "model/channel_csv.h"
#include "model/path_text.h"
#include "model/text_file.h"

#include <ostream>

namespace zelmora::cli {
namespace {

// Declared ahead of its body because kExport stores its address, while the body passes kExport to
// UsageError.
int RunExport(const Arguments& arguments, CommandIo& io);

const Command kExport{
    "export",
    "write the programmed channels as a channel CSV",
    {{"FILE.rdf", "OUT.csv", "[--force]", "[--extended]"}},
    "Writes every programmed channel (memories, then scan limits) as a row of the common\n"
    "channel CSV: Location (channel number 1 to 80, 71 to 80 the scan limits PS-1L ... PS-5H),\n"
    "Name (alpha tag), Frequency, Duplex and Offset, Tone and its columns, Mode, TStep, Skip,\n"
    "Power and Comment. OUT.csv '-' writes to standard output; an existing OUT.csv is replaced\n"
    "only with --force, and never FILE itself.\n"
    "\n"
    "The CSV has no columns for paging mode, page code, alpha display, priority, mask and\n"
    "9600 baud: without --extended they are not written. --extended keeps them at the end of\n"
    "the Comment column, as \" [paging=none page-code=000 alpha-enable=on ...]\", which\n"
    "zelmora-cli import reads back.\n",
    {{"",
      {ForceOption(),
       {"extended", OptionValue::None, "",
        "keep the fields the CSV has no column for in the Comment"}}}},
    "",
    &RunExport};

// Builds the whole CSV in memory before OUT is looked at or opened, so an input that fails to load
// leaves an existing OUT as it was. Wrong usage returns before any file is read.
int RunExport(const Arguments& arguments, CommandIo& io) {
    DocumentOutput source;
    std::string out;
    const bool force = arguments.has(ForceOption().name);
    const bool extended = arguments.has("extended");
    // The slots hold pointers to source.input and out, and take fills them in this order. With one
    // operand, \"a.rdf\", only source.input is set and missing() returns \"no CSV file named\"; a
    // third operand makes take return false.
    Operands operands{{&source.input, "no file named"}, {&out, "no CSV file named"}};
    for (const std::string& arg : arguments.operands()) {
        if (!operands.take(arg)) {
            return UsageError(kExport, io, "too many arguments");
        }
    }
    if (const char* missing = operands.missing()) {
        return UsageError(kExport, io, missing);
    }
    RadioDocument document;
    if (!LoadInput(source, document, io)) {
        return kExitFailure;
    }
    const std::string csv = ExportChannelsCsv(document, extended);
    // Tested before the name becomes a path: '-' here is standard output, so the checks on
    // replacing a file do not apply and --force has no effect.
    if (out == "-") {
        io.out << csv;
        return kExitSuccess;
    }
    const auto path = PathFromUtf8(out);
    // The CSV replaces what is at OUT: never, even with --force, the radio data file exported.
    if (NameTheSameFile(PathFromUtf8(source.input), path)) {
        io.err << "zelmora-cli export: " << PrintableText(out)
               << " is the file being exported; the CSV would replace it\n";
        return kExitFailure;
    }
    // Comes after the same-file test because force can let this one pass, which must not open the
    // way to FILE itself.
    if (RefusesToReplace(path, out, force, io.err)) {
        return kExitFailure;
    }
    const TextFileResult written = WriteTextFile(path, csv);
    if (!written.ok) {
        io.err << "zelmora-cli export: cannot write " << PrintableText(out) << ": " << written.error
               << "\n";
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace
ZELMORA_CLI_COMMAND(kExport);
} // namespace zelmora::cli
