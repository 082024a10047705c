// zelmora-cli write: sends the image of a radio data file into the radio over the clone cable,
// as Send data does.

#include "cli/backup.h"
#include "cli/cli_support.h"
#include "cli/clone_session.h"
#include "cli/command.h"
#include "cli/radio_receive.h"
#include "link/clone_messages.h"
#include "link/clone_writer.h"
#include "link/traced_port.h"
#include "link/write_template.h"
#include "model/path_text.h"
#include "model/rdf_file.h"
#include "platform/serial/serial_link.h"

#include <optional>
#include <ostream>

namespace zelmora::cli {
namespace {

int RunWrite(const Arguments& arguments, CommandIo& io);

const Command kWrite{
    "write",
    "send the image of a radio data file into the radio over the clone cable",
    {{"--port", "[--template]", "[--trace]", "[--force]", "[--accept-damaged]", "[--no-backup]",
      "IN.rdf"}},
    "Sends the image of IN to the radio (start the radio's clone receiving mode first), block\n"
    "by block as the radio echoes them, then the checksum byte.\n"
    "The image is checked as a read checks what it receives before anything is sent.\n",
    {{"",
      {PortOption(),
       {"template", OptionValue::FileName, "TEMPLATE.rdf",
        "take the radio-specific bytes from TEMPLATE, a radio data\n"
        "file read from this radio; without it the newest read\n"
        "backup serves, when there is one (named on standard error)"},
       TraceOption(),
       {"force", OptionValue::None, "", "let --trace replace an existing file"},
       {"accept-damaged", OptionValue::None, "",
        "send an image that looks damaged (a field holding what a radio\n"
        "does not hold) instead of refusing it"},
       NoBackupOption()}}},
    "Each echoed byte is compared with the byte sent; when any differ, the write still\n"
    "completes, a warning says how many and the exit code is 1: check the radio with\n"
    "zelmora-cli verify.\n"
    "The image as it goes out is first kept in the backup folder (the profile's BackupDir,\n"
    "else zelmora/backups in the user's data folder).\n",
    &RunWrite};

// Prepares the image completely before the port is opened: load, template, damage check, trace.
// Only then does the session start, and inside it the backup comes before the sending. Early
// returns therefore leave the radio untouched.
int RunWrite(const Arguments& arguments, CommandIo& io) {
    const std::string device = arguments.value(PortOption().name).value_or("");
    const std::string templateFile = arguments.value("template").value_or("");
    const std::string traceFile = arguments.value(TraceOption().name).value_or("");
    const bool backup = !arguments.has(NoBackupOption().name);
    const bool acceptDamaged = arguments.has("accept-damaged");
    if (arguments.operands().size() > 1) {
        return UsageError(kWrite, io, "too many arguments");
    }
    // A missing operand becomes an empty name here and is reported further down, after the missing
    // port.
    const std::string file = arguments.operands().empty() ? "" : arguments.operands().front();
    if (device.empty()) {
        return UsageError(kWrite, io, "no port named (--port DEVICE)");
    }
    if (file.empty()) {
        return UsageError(kWrite, io, "no file named");
    }
    if (TraceWouldReplace(traceFile, {file, templateFile})) {
        return UsageError(kWrite, io,
                          "--trace names " + traceFile + ": give the trace a file of its own");
    }

    StreamMessageSink sink(io.err);
    RadioDocument document;
    if (!LoadRadioDataFile(sink, document, PathFromUtf8(file))) {
        return kExitFailure;
    }
    // The same step as the write dialog's "OK"; without --template a read backup may serve.
    const std::filesystem::path templatePath = TemplateForWrite(PathFromUtf8(templateFile), io.err);
    // Puts the template's bytes into the document itself. The damage check, the backup and the
    // writer below all use this same document, so the step has to come before them; otherwise the
    // backup would differ from what goes out.
    if (link::UseTemplateFile(sink, !templatePath.empty(), templatePath, document.image()) ==
        link::TemplateStep::Refused) {
        return kExitFailure;
    }

    // What a read would refuse must not go into the radio unnoticed either.
    if (ReportLooksDamaged(document,
                           "The image of " + PrintableText(file) + " looks damaged:", io.err)) {
        // The findings have been printed by now in either case. The option decides whether they
        // stop the write, not whether they are shown.
        if (!acceptDamaged) {
            io.err << "Nothing was sent. Repair the file, or give --accept-damaged to send it as "
                      "it is.\n";
            return kExitFailure;
        }
        io.err << "Sending it all the same, as --accept-damaged asks.\n";
    }

    bool traceOk = true;
    const auto trace = OpenTraceFile(traceFile, arguments.has("force"), io.err, traceOk);
    if (!traceOk) {
        return kExitFailure;
    }
    // The order of these locals matters: session uses serialLink, and writer uses session and the
    // line to the port. Locals are destroyed in reverse, so the users go first.
    platform::SerialLink serialLink;
    CloneSession session(serialLink, io.err, "Writing");
    session.setTrace(trace.get());
    // The port comes from the session and is given back with session.closePort(); it is not
    // deleted here.
    platform::SerialPort* port = session.openPort(device);
    if (port == nullptr) {
        return kExitFailure;
    }
    // Filled when a trace is open, and then it stands between the writer and the port. It has to
    // live in this scope, not inside the if, because line refers to it until the write is over.
    std::optional<link::TracedPort> traced;
    if (trace) {
        traced.emplace(*port, *trace);
    }
    // The cast gives both branches a common type; TracedPort and SerialPort do not convert to each
    // other.
    link::ClonePort& line = traced ? static_cast<link::ClonePort&>(*traced) : *port;
    link::CloneWriter writer(line, session, document.image());
    // The lambda runs under the session with the port already open. The backup is kept before
    // send() puts out its first byte, so the image is on record even when the transfer breaks off.
    // The captures are references to locals, which is fine because run() hands back the result
    // before they go.
    const bool sent = session.run(*port, writer, [&] {
        if (backup) {
            KeepBackup(document, BackupDirection::Write, io.err);
        }
        return writer.send();
    });
    // Port and trace are closed before the result is looked at, so a failed write releases both as
    // well.
    session.closePort();
    CloseTraceFile(trace.get(), traceFile, io.err);
    if (!sent) {
        // An interrupted session gets no advice on repeating the write, but it still ends in
        // failure.
        if (!session.interrupted()) {
            io.err << "The write did not complete. Turn the radio off and on, start its clone "
                      "receiving mode and repeat the write.\n";
        }
        return kExitFailure;
    }
    // The text of the program's "Write Completed" box.
    io.out << "If the FT-3000 automatically returned to normal mode the download was successful."
              "  If the display shows \"Error\" or a clone mode message, then the FT-3000 memory "
              "was not changed and you should turn off the radio and retry.\n";
    // Differing echoes do not make send() fail, so they need this check of their own. The
    // completion text has already gone to io.out by then; the warning follows on io.err.
    if (writer.echoMismatches() > 0) {
        // The radio may hold a wrong image: not a success.
        io.err << link::EchoMismatchWarning(writer.echoMismatches()) << "\n"
               << "Check the radio: zelmora-cli verify --port " << device << " " << file << "\n";
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace
ZELMORA_CLI_COMMAND(kWrite);
} // namespace zelmora::cli
