// zelmora-cli verify: reads the radio as Get data does and compares what it holds with a radio
// data file, byte for byte; the file itself is never changed.

#include "cli/backup.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/radio_receive.h"
#include "link/write_template.h"
#include "model/image_difference.h"
#include "model/path_text.h"
#include "model/rdf_file.h"

#include <ostream>

namespace zelmora::cli {
namespace {

int RunVerify(const Arguments& arguments, CommandIo& io);

const Command kVerify{
    "verify",
    "read the radio and compare what it holds with a radio data file",
    {{"--port", "[--template]", "[--wait]", "[--trace]", "[--force]", "FILE.rdf"}},
    "Waits for the radio to send its image (start the radio's clone sending mode) and compares\n"
    "it with the image of FILE, as zelmora-cli write would have sent it. Prints \"The radio\n"
    "holds exactly what was written\", or one line for each setting that differs; exit code 0\n"
    "for a match, 1 for a difference or a failed read. FILE is not changed.\n",
    {{"",
      {PortOption(),
       {"template", OptionValue::FileName, "TEMPLATE.rdf",
        "the template given to zelmora-cli write, if any; without it\n"
        "the newest read backup, as write takes it"},
       {"wait", OptionValue::Text, "SECONDS",
        "give up when the radio has not started sending by then"},
       TraceOption(),
       {"force", OptionValue::None, "", "let --trace replace an existing file"}}}},
    "",
    &RunVerify};

// Works from the cheapest check to the slowest: the command line, then the file and its template,
// then the trace file, and last the radio. A failure at one step returns before the next begins,
// so the radio is not waited for when the comparison could not be made anyway.
int RunVerify(const Arguments& arguments, CommandIo& io) {
    const std::string device = arguments.value(PortOption().name).value_or("");
    const std::string templateFile = arguments.value("template").value_or("");
    const std::string traceFile = arguments.value(TraceOption().name).value_or("");
    const std::string waitText = arguments.value("wait").value_or("");
    if (arguments.operands().size() > 1) {
        return UsageError(kVerify, io, "too many arguments");
    }
    const std::string file = arguments.operands().empty() ? "" : arguments.operands().front();
    // Stays 0 when --wait is absent. A given value has to be above 0, so 0 cannot be mistaken for
    // a wait the user asked for.
    int waitSeconds = 0;
    if (!waitText.empty() && !ParseWaitSeconds(waitText, waitSeconds)) {
        return UsageError(kVerify, io, "--wait needs a whole number of seconds above 0");
    }
    if (device.empty()) {
        return UsageError(kVerify, io, "no port named (--port DEVICE)");
    }
    if (file.empty()) {
        return UsageError(kVerify, io, "no file named");
    }
    // Asked before the trace is opened, since opening it under the name of the data file or the
    // template would put that input at risk.
    if (TraceWouldReplace(traceFile, {file, templateFile})) {
        return UsageError(kVerify, io,
                          "--trace names " + traceFile + ": give the trace a file of its own");
    }

    StreamMessageSink sink(io.err);
    RadioDocument written;
    if (!LoadRadioDataFile(sink, written, PathFromUtf8(file))) {
        return kExitFailure;
    }
    // The template write took: --template, else the newest read backup.
    const std::filesystem::path templatePath = TemplateForWrite(PathFromUtf8(templateFile), io.err);
    // Changes the image in memory, not the file. Without this step the radio-specific bytes that a
    // write took from the template would show up as differences.
    if (link::UseTemplateFile(sink, !templatePath.empty(), templatePath, written.image()) ==
        link::TemplateStep::Refused) {
        return kExitFailure;
    }
    bool traceOk = true;
    // Opened after the inputs have loaded, so a bad file name does not touch an existing trace.
    // traceOk tells a failure apart from a run without --trace.
    const auto trace = OpenTraceFile(traceFile, arguments.has("force"), io.err, traceOk);
    if (!traceOk) {
        return kExitFailure;
    }

    RadioDocument radio;
    const std::string advice = "Nothing was compared. Start the radio's clone sending mode and "
                               "repeat the verify.";
    const bool received =
        ReceiveRadioImage({device, waitSeconds, trace.get(), advice}, radio, io.err);
    // Closed before the result is looked at, so a failed read leaves a finished trace too.
    CloseTraceFile(trace.get(), traceFile, io.err);
    if (!received) {
        return kExitFailure;
    }
    // Compared as whole documents, with the file's side first; an empty list is the one case that
    // counts as a match.
    const auto differences = ImageDifferences(written, radio);
    if (differences.empty()) {
        io.out << "The radio holds exactly what was written\n";
        return kExitSuccess;
    }
    io.out << "The radio differs from " << file << ":\n";
    for (const std::string& line : differences) {
        io.out << "  " << line << "\n";
    }
    // A difference gives the same exit code as a failed read. The two can be told apart by the
    // output: the differences are listed on io.out, and a failed read leaves io.out empty.
    return kExitFailure;
}

} // namespace
ZELMORA_CLI_COMMAND(kVerify);
} // namespace zelmora::cli
