// zelmora-cli import: rows of the exchange CSV into a document, each through the edit dialog's
// rules and checks (ApplyChannelEdit).

#include "channels/channel_import.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "cli/operands.h"
#include "model/channel_csv.h"
#include "model/channel_numbering.h"
#include "model/path_text.h"
#include "model/run_state.h"
#include "model/text_file.h"

#include <iostream>
#include <optional>

namespace zelmora::cli {
namespace {

// Declared here since kImport needs its address and the body in turn names kImport in its usage
// errors.
int RunImport(const Arguments& arguments, CommandIo& io);

// The option names below are the strings RunImport passes to arguments.has and arguments.value, so
// a name changed in one place must change in the other.
const Command kImport{
    "import",
    "put the rows of a channel CSV into a document",
    {{"FILE.rdf", "IN.csv", "[--start]", "[--skip-bad]", "[--output]", "[--force]",
      "[--by-location]", "[--scan-limits]", "[--dry-run]"}},
    "The rows of the common channel CSV go in file order into the memories from memory 1 (or\n"
    "from memory N with --start N). A file in which every Location is one of the radio's\n"
    "channels, as zelmora-cli export writes it, goes by Location instead: each row to the\n"
    "channel at its Location (1 to 70 the memories, 71 to 80 the scan limits); --by-location\n"
    "asks for that with any file. Each row passes the edit dialog's checks, as if typed into it\n"
    "and confirmed with OK. Columns may come in any order, separated by commas, semicolons or\n"
    "tabs; a missing column keeps what the dialog shows for that field. A refused row takes no\n"
    "memory: the next row that fits takes it.\n"
    "\n"
    "Scan limits change only from rows that say they are scan limits: a row at Location 71 to\n"
    "80 whose Comment is 'Scan limit PS-1L' ... 'Scan limit PS-5H' (the scan limit of its\n"
    "Location), as zelmora-cli export writes them. Any other row goes to a memory, unless\n"
    "--scan-limits takes every row at Locations 71 to 80 as the scan limit there.\n"
    "\n"
    "A row the radio cannot hold is refused on standard error as 'row R, COLUMN: reason' (R is\n"
    "the row's line in the file, the header being line 1). Without --skip-bad any refused row\n"
    "means nothing is written (exit 1); with it the good rows are stored. Values the radio\n"
    "holds only approximately are converted and reported on standard error, one line for each\n"
    "kind of warning with the rows it concerns; they do not change the exit code: a Name is cut\n"
    "to the 5 characters the radio keeps, and a character the radio lacks becomes the nearest\n"
    "it has or a blank; a tune step the radio lacks (6.25 kHz) becomes its step that the\n"
    "frequency lies on; NFM is stored as FM. A row with a Name turns its alpha display on. The\n"
    "Comment of an extended export puts back paging mode, page code, alpha display, priority,\n"
    "mask and 9600 baud.\n"
    "\n"
    "--dry-run prints on standard output what would happen to each row (the channel it goes\n"
    "to, or why not) and writes nothing; it exits as the import would.\n"
    "\n"
    "IN.csv '-' reads the CSV from standard input. Without --output FILE is replaced (by a safe\n"
    "save); OUT is replaced only with --force.\n",
    {{"",
      {{"start", OptionValue::Text, "N",
        "put the rows in order into memories N (1 to 70), N+1, ..."},
       {"by-location", OptionValue::None, "", "put each row at its Location, whatever the file"},
       {"scan-limits", OptionValue::None, "",
        "rows at Locations 71 to 80 replace the scan limits there"},
       {"skip-bad", OptionValue::None, "", "store the good rows when some are refused"},
       {"dry-run", OptionValue::None, "", "print each row's fate and write nothing"},
       AllowAnyFrequencyOption(),
       OutputOption(),
       ForceOption()}}},
    "",
    &RunImport};

// The CSV named on the line; '-' is standard input.
std::optional<std::string> ReadCsv(const std::string& name, std::string& error) {
    // Returns nullopt with error filled when reading fails. Empty standard input is no failure
    // here: it comes back as an empty string, and the import decides what that means.
    if (name != "-") {
        return ReadTextFile(PathFromUtf8(name), kChannelCsvMaxBytes, error);
    }
    // Reads in blocks of 65536 bytes, so text can end up to one block past the limit, but never
    // grows without bound on endless input.
    std::string text;
    char buffer[65536];
    // One byte past the limit is enough for the reader to say the file is too large.
    while (text.size() <= kChannelCsvMaxBytes &&
           std::cin.read(buffer, sizeof buffer).gcount() > 0) {
        // The last block is usually short: read then sets the fail and end-of-file bits, yet
        // gcount still tells how many bytes arrived. For 70000 bytes the first pass appends 65536,
        // the second 4464, and the third gets 0 and ends the loop.
        text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    }
    // Only bad() means a real read error. Testing fail() instead would reject every input read to
    // its end, because the short last read sets that bit too.
    if (std::cin.bad()) {
        error = "cannot read standard input";
        return std::nullopt;
    }
    return text;
}

// "row 5: memory 3 (1-03)", "row 9: PS-1L", "row 7: refused, Frequency: ...", with the row's
// warnings after the channel.
void PrintFates(const RadioDocument& document, const channels::ChannelImportResult& result,
                CommandIo& io) {
    // Prints one line for each entry in result.rows, in the order they stand there. Only the dry
    // run calls this, so the lines tell what would happen, not what was stored.
    for (const channels::ImportRowFate& fate : result.rows) {
        io.out << "row " << fate.line << ": ";
        switch (fate.outcome) {
        case channels::RowOutcome::Stored:
            // Memories show their number and label, scan limits the label alone, because a channel
            // number such as 71 means little to the user.
            io.out << (IsMemory(fate.channel)
                           ? "memory " + std::to_string(fate.channel) + " (" +
                                 ChannelLabel(document, fate.channel) + ")"
                           : "scan limit " + ChannelLabel(document, fate.channel));
            for (const CsvNote& warning : fate.warnings) {
                io.out << "; " << PrintableText(warning.column + ": " + warning.reason);
            }
            break;
        case channels::RowOutcome::Refused:
            // Relies on refusal being set whenever the outcome is Refused; it is dereferenced
            // without a test.
            io.out << "refused, "
                   << PrintableText(fate.refusal->column + ": " + fate.refusal->reason);
            break;
        case channels::RowOutcome::LeftOut:
            io.out << "left out";
            break;
        }
        io.out << "\n";
    }
}

// Works in a fixed order: options and operands, lock and load, CSV, output check, rows, notes, and
// the write last. Every failure returns before WriteDocument, so the document on disk changes only
// when all earlier steps passed.
int RunImport(const Arguments& arguments, CommandIo& io) {
    // The input name is empty at first; the first operand fills it through the slot below that
    // points to target.input.
    DocumentOutput target = DocumentOutputOf(arguments, {});
    std::string csvName;
    channels::ChannelImportOptions options;
    options.skipBad = arguments.has("skip-bad");
    options.scanLimitRows = arguments.has("scan-limits");
    const bool dryRun = arguments.has("dry-run");
    if (arguments.has("by-location")) {
        options.placement = channels::ImportPlacement::ByLocation;
    }
    Operands operands{{&target.input, "no file named"}, {&csvName, "no CSV file named"}};
    for (const std::string& arg : arguments.operands()) {
        if (!operands.take(arg)) {
            return UsageError(kImport, io, "too many arguments");
        }
    }
    // Zero stands for a value that is no number, and IsMemory then refuses it. \"12x\" parses as
    // 12 but used is 2 of 3 characters, so start goes back to 0; \"abc\" and a number too large
    // for int throw and leave the 0 in place.
    if (const std::optional<std::string> value = arguments.value("start")) {
        int start = 0;
        try {
            std::size_t used = 0;
            start = std::stoi(*value, &used);
            if (used != value->size()) {
                start = 0;
            }
        } catch (...) {
        }
        if (!IsMemory(start)) {
            return UsageError(kImport, io, "--start takes a memory 1 to 70, not '" + *value + "'");
        }
        // Looks at the placement set from --by-location above, so that option has to be read
        // before this block.
        if (options.placement == channels::ImportPlacement::ByLocation) {
            return UsageError(kImport, io, "--start and --by-location exclude each other");
        }
        options.start = start;
    }
    // Checked after --start, so a command line with both a bad start value and a missing file
    // reports the start value.
    if (const char* missing = operands.missing()) {
        return UsageError(kImport, io, missing);
    }
    options.allowAnyFrequency = AllowsAnyFrequency(arguments);

    RadioDocument document;
    // A dry run only reads: it need not wait for a command changing the file.
    if ((!dryRun && !LockInputForChange(target, io)) || !LoadInput(target, document, io)) {
        return kExitFailure;
    }
    std::string readError;
    const auto csv = ReadCsv(csvName, readError);
    const std::string shownCsv = csvName == "-" ? "standard input" : PrintableText(csvName);
    if (!csv) {
        io.err << "zelmora-cli import: " << shownCsv << ": " << readError << "\n";
        return kExitFailure;
    }
    // Asked before the rows are processed, so an output that cannot be written is reported without
    // a list of row notes ahead of it. A dry run writes nothing and skips it.
    if (!dryRun && !OutputIsWritable(target, io)) {
        return kExitFailure;
    }
    // A fresh RunState for this run: band memory from an earlier import does not carry over.
    // Planning and importing get the same arguments, so a dry run starts from the same state as
    // the import it foretells.
    RunState runState;
    const channels::ChannelImportResult result =
        dryRun ? channels::PlanChannelRows(document, *csv, options, runState.bandMemory)
               : channels::ImportChannels(document, *csv, options, runState.bandMemory);
    // An error here concerns the CSV as a whole and ends the command at once, even with
    // --skip-bad; refused rows are reported separately in result.refused.
    if (result.error) {
        io.err << "zelmora-cli import: " << shownCsv << ": " << *result.error << "\n";
        return kExitFailure;
    }
    if (dryRun) {
        PrintFates(document, result, io);
    }
    // Refusals and warnings go to standard error in both modes and before the exit code is
    // decided, so the user sees every reason even when nothing is written.
    for (const CsvNote& note : result.refused) {
        io.err << PrintableText(FormatCsvNote(note)) << "\n";
    }
    for (const std::string& line : GroupCsvNotes(result.warnings)) {
        io.err << "warning: " << PrintableText(line) << "\n";
    }
    if (dryRun) {
        // The same condition that stops the real import further down; keep the two alike, or the
        // dry run's exit code no longer matches. With 5 good rows and 2 refused it fails, and with
        // --skip-bad it succeeds.
        const bool fails = !result.refused.empty() && !options.skipBad;
        io.out << result.imported << " row(s) would be imported, " << result.refused.size()
               << " refused"
               << (fails ? " (so nothing would be: --skip-bad imports the others)" : "")
               << "; dry run, nothing written\n";
        return fails ? kExitFailure : kExitSuccess;
    }
    // Nothing has reached the disk at this point. Whatever the import did to document is dropped
    // with it on return.
    if (!result.refused.empty() && !options.skipBad) {
        io.err << "zelmora-cli import: " << result.refused.size()
               << " row(s) refused, nothing imported (--skip-bad imports the others)\n";
        return kExitFailure;
    }
    const std::string refused =
        result.refused.empty() ? ""
                               : ", " + std::to_string(result.refused.size()) + " row(s) refused";
    // Rows can be read and still leave the document as it was, so imported may be above zero here.
    // The file is then not rewritten, and this counts as success.
    if (!result.changed) {
        io.out << result.imported << " channel(s) read" << refused
               << ", no change, nothing written\n";
        return kExitSuccess;
    }
    const int written = WriteDocument(target, document, io);
    // The success line waits for the write, so a failed save never claims that channels were
    // imported. Without --output the name shown is the input's, which is the file replaced.
    if (written == kExitSuccess) {
        io.out << result.imported << " channel(s) imported into "
               << PrintableText(target.output.value_or(target.input)) << refused << "\n";
    }
    return written;
}

} // namespace
ZELMORA_CLI_COMMAND(kImport);
} // namespace zelmora::cli
