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
#include "platform/profile.h"

#include <QString>
#include <iostream>
#include <optional>

namespace zelmora::cli {
namespace {

int RunImport(const Arguments& arguments, CommandIo& io);

const Command kImport{
    "import",
    "put the rows of a channel CSV into a document",
    {{"FILE.rdf", "IN.csv", "[--start]", "[--skip-bad]", "[--output]", "[--force]"}},
    "Each row of the common channel CSV becomes the channel at its Location (1 to 80), or with\n"
    "--start N the rows go in order to memories N, N+1, ... Each row passes the edit dialog's\n"
    "checks, as if typed into it and confirmed with OK. Columns may come in any order;\n"
    "a missing column keeps what the dialog shows for that field.\n"
    "\n"
    "A row the radio cannot hold is refused on standard error as 'row R, COLUMN: reason' (R is\n"
    "the row's line in the file, the header being line 1). Without --skip-bad any refused row\n"
    "means nothing is written (exit 1); with it the good rows are stored. Values the radio\n"
    "holds only approximately (a Name longer than 5 characters, NFM, a Power it does not know)\n"
    "are converted and reported as warnings on standard error; they do not change the exit\n"
    "code. The Comment of an extended export puts back paging mode, page code, alpha display,\n"
    "priority, mask and 9600 baud.\n"
    "\n"
    "IN.csv '-' reads the CSV from standard input. Without --output FILE is replaced (by a safe\n"
    "save); OUT is replaced only with --force.\n",
    {{"",
      {{"start", OptionValue::Text, "N",
        "put the rows in order into memories N (1 to 70), N+1, ..."},
       {"skip-bad", OptionValue::None, "", "store the good rows when some are refused"},
       AllowAnyFrequencyOption(),
       OutputOption(),
       ForceOption()}}},
    "",
    &RunImport};

// The CSV named on the line; '-' is standard input.
std::optional<std::string> ReadCsv(const std::string& name, std::string& error) {
    if (name != "-") {
        return ReadTextFile(PathFromUtf8(name), kChannelCsvMaxBytes, error);
    }
    std::string text;
    char buffer[65536];
    // One byte past the limit is enough for the reader to say the file is too large.
    while (text.size() <= kChannelCsvMaxBytes &&
           std::cin.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    }
    if (std::cin.bad()) {
        error = "cannot read standard input";
        return std::nullopt;
    }
    return text;
}

bool AllowAnyFrequencySetting() {
    platform::Profile profile;
    return profile.read(QStringLiteral("AllowAnyFrequency"), QStringLiteral("0")).startsWith(u'1');
}

int RunImport(const Arguments& arguments, CommandIo& io) {
    DocumentOutput target = DocumentOutputOf(arguments, {});
    std::string csvName;
    channels::ChannelImportOptions options;
    options.skipBad = arguments.has("skip-bad");
    const bool allowAny = arguments.has(AllowAnyFrequencyOption().name);
    Operands operands{{&target.input, "no file named"}, {&csvName, "no CSV file named"}};
    for (const std::string& arg : arguments.operands()) {
        if (!operands.take(arg)) {
            return UsageError(kImport, io, "too many arguments");
        }
    }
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
        options.start = start;
    }
    if (const char* missing = operands.missing()) {
        return UsageError(kImport, io, missing);
    }
    if (target.output == "-") {
        return UsageError(kImport, io, kNoStandardOutputRdf);
    }
    options.allowAnyFrequency = allowAny || AllowAnyFrequencySetting();

    RadioDocument document;
    if (!LockInputForChange(target, io) || !LoadInput(target, document, io)) {
        return kExitFailure;
    }
    std::string readError;
    const auto csv = ReadCsv(csvName, readError);
    const std::string shownCsv = csvName == "-" ? "standard input" : PrintableText(csvName);
    if (!csv) {
        io.err << "zelmora-cli import: " << shownCsv << ": " << readError << "\n";
        return kExitFailure;
    }
    if (!OutputIsWritable(target, io)) {
        return kExitFailure;
    }
    RunState runState;
    const channels::ChannelImportResult result =
        channels::ImportChannels(document, *csv, options, runState.bandMemory);
    if (result.error) {
        io.err << "zelmora-cli import: " << shownCsv << ": " << *result.error << "\n";
        return kExitFailure;
    }
    for (const CsvNote& note : result.refused) {
        io.err << PrintableText(FormatCsvNote(note)) << "\n";
    }
    for (const CsvNote& note : result.warnings) {
        io.err << "warning: " << PrintableText(FormatCsvNote(note)) << "\n";
    }
    if (!result.refused.empty() && !options.skipBad) {
        io.err << "zelmora-cli import: " << result.refused.size()
               << " row(s) refused, nothing imported (--skip-bad imports the others)\n";
        return kExitFailure;
    }
    const std::string refused =
        result.refused.empty() ? ""
                               : ", " + std::to_string(result.refused.size()) + " row(s) refused";
    if (!result.changed) {
        io.out << result.imported << " channel(s) read" << refused
               << ", no change, nothing written\n";
        return kExitSuccess;
    }
    const int written = WriteDocument(target, document, io);
    if (written == kExitSuccess) {
        io.out << result.imported << " channel(s) imported into "
               << PrintableText(target.output.value_or(target.input)) << refused << "\n";
    }
    return written;
}

} // namespace
ZELMORA_CLI_COMMAND(kImport);
} // namespace zelmora::cli
