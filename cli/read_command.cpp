// zelmora-cli read: receives the radio's image over the clone cable and saves it, as Get data
// followed by Save As would.

#include "cli/backup.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "cli/radio_receive.h"
#include "model/document_diff.h"
#include "model/path_text.h"
#include "model/rdf_file.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

namespace zelmora::cli {
namespace {

// Declared ahead because kRead holds its address while its body passes kRead to UsageError.
int RunRead(const Arguments& arguments, CommandIo& io);

const Command kRead{
    "read",
    "receive the radio's image over the clone cable into a radio data file",
    {{"--port", "[--wait]", "[--force]", "[--trace]", "[--accept-damaged]", "[--twice]",
      "[--no-backup]", "OUT.rdf"}},
    "Waits for the radio to send its image (start the radio's clone sending mode), checks the\n"
    "checksum byte and whether the image looks like one a radio holds, and writes OUT as a new\n"
    "radio data file holding that image.\n",
    {{"",
      {PortOption(),
       {"wait", OptionValue::Text, "SECONDS",
        "give up when the radio has not started sending by then\n"
        "(default: wait until interrupted)"},
       ForceOption(),
       TraceOption(),
       {"accept-damaged", OptionValue::None, "",
        "save an image that looks damaged (a field holding what a radio\n"
        "does not hold) instead of refusing it"},
       {"twice", OptionValue::None, "",
        "read the radio twice (start its sending mode again when asked) and\n"
        "keep the image only if both reads agree; where they differ is said"},
       NoBackupOption()}}},
    "--force also lets --trace replace an existing file.\n"
    "OUT's folder is checked before the transfer. Nothing is written when the read fails. A\n"
    "good read is also kept in the backup folder (the profile's BackupDir, else\n"
    "zelmora/backups in the user's data folder); when OUT cannot be written after all, the\n"
    "message names that backup (made even with --no-backup then).\n",
    &RunRead};

// A mistyped folder must fail now, not after the radio has sent its whole image.
bool CanCreateIn(const std::filesystem::path& path, const std::string& argument,
                 std::ostream& err) {
    namespace fs = std::filesystem;
    // A bare name such as radio.rdf has no parent part, so the current folder is tested instead.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        err << "Cannot create " << argument << ": the folder " << PathToUtf8(folder)
            << " does not exist.\n";
        return false;
    }
    // Trying is the only sure test: permissions, read-only file systems, quotas.
    const fs::path probe =
        folder / (".zelmora-read-" + std::to_string(QCoreApplication::applicationPid()));
    // The unnamed stream is closed at the end of this statement and so before the remove below;
    // some platforms refuse to delete an open file.
    const bool writable = std::ofstream(probe).good();
    // The error is ignored: the answer is already known, and after a failed creation there is
    // nothing to remove.
    fs::remove(probe, error);
    if (!writable) {
        err << "Cannot create " << argument << ": the folder " << PathToUtf8(folder)
            << " cannot be written.\n";
    }
    return writable;
}

// Works in stages: the command line, the files that can be checked in advance, the transfer, the
// checks of the image, and last the backup and OUT. What can be refused without the radio comes
// before the transfer, since repeating that means starting the radio's sending mode again.
int RunRead(const Arguments& arguments, CommandIo& io) {
    const std::string device = arguments.value(PortOption().name).value_or("");
    const std::string traceFile = arguments.value(TraceOption().name).value_or("");
    int waitSeconds = 0;
    const bool force = arguments.has(ForceOption().name);
    const bool backup = !arguments.has(NoBackupOption().name);
    const bool acceptDamaged = arguments.has("accept-damaged");
    const bool twice = arguments.has("twice");
    // Without --wait the 0 set above stays, which ReceiveRadioImage takes as no limit.
    if (const auto wait = arguments.value("wait"); wait && !ParseWaitSeconds(*wait, waitSeconds)) {
        return UsageError(kRead, io, "--wait needs a whole number of seconds above 0");
    }
    if (arguments.operands().size() > 1) {
        return UsageError(kRead, io, "too many arguments");
    }
    const std::string file = arguments.operands().empty() ? "" : arguments.operands().front();
    if (device.empty()) {
        return UsageError(kRead, io, "no port named (--port DEVICE)");
    }
    if (file.empty()) {
        return UsageError(kRead, io, "no file named");
    }
    // The parser passes a lone '-' on as an operand, so the command has to refuse it itself.
    if (file == "-") {
        return UsageError(kRead, io, kNoStandardOutputRdf);
    }
    // Has to come before OpenTraceFile, which with --force would replace the file that OUT names.
    if (TraceWouldReplace(traceFile, {file})) {
        return UsageError(kRead, io,
                          "--trace names " + traceFile + ": give the trace a file of its own");
    }
    const auto path = PathFromUtf8(file);
    // The replace rule is asked first; the probe file is created in the folder only when that rule
    // lets OUT pass.
    if (RefusesToReplace(path, file, force, io.err) || !CanCreateIn(path, file, io.err)) {
        return kExitFailure;
    }
    // A null trace is also the answer when --trace was not given, so only this flag tells a
    // failure.
    bool traceOk = true;
    const auto trace = OpenTraceFile(traceFile, force, io.err, traceOk);
    if (!traceOk) {
        return kExitFailure;
    }

    RadioDocument document;
    const std::string advice =
        "Nothing was saved. Start the radio's clone sending mode and repeat the read.";
    RadioDocument second;
    // The values follow the order of ReceiveRequest's fields. The second document is handed over
    // only with --twice; null there means a single read.
    const bool received = ReceiveRadioImage(
        {device, waitSeconds, trace.get(), advice, twice ? &second : nullptr}, document, io.err);
    // Comes before the test of received, so that the trace of a failed transfer is closed and
    // checked too.
    CloseTraceFile(trace.get(), traceFile, io.err);
    if (!received) {
        return kExitFailure;
    }
    if (twice) {
        // An empty list means that the reads agree. The first one, document, is then used from
        // here on.
        if (const auto differences = DiffDocuments(document, second); !differences.empty()) {
            io.err << "The two reads differ (one of them was damaged on the line):\n";
            for (const std::string& line : differences) {
                io.err << "  " << line << "\n";
            }
            io.err << "Nothing was saved. Read the radio again.\n";
            return kExitFailure;
        }
        io.err << "Both reads agree.\n";
    }
    // Runs after two agreeing reads as well, since equal images can still both hold odd field
    // values.
    if (ReportLooksDamaged(
            document,
            "The image from the radio looks damaged (line noise can pass the checksum):", io.err)) {
        if (!acceptDamaged) {
            io.err << "Nothing was saved. Read the radio again, or give --accept-damaged to keep "
                      "this image.\n";
            return kExitFailure;
        }
        io.err << "Saved all the same, as --accept-damaged asks.\n";
    }

    std::filesystem::path kept;
    if (backup) {
        // Made before OUT is written, so a backup that succeeds is already there if that write
        // fails.
        kept = KeepBackup(document, BackupDirection::Read, io.err);
    }
    StreamMessageSink sink(io.err);
    if (!WriteRadioDataFile(sink, document, path)) {
        // A good read is not lost: with --no-backup it is kept all the same.
        if (!backup) {
            kept = KeepBackup(document, BackupDirection::Read, io.err);
        }
        // Empty when no backup was made, before or after the failed write. The image is then only
        // in memory and is gone when this function returns.
        if (kept.empty()) {
            io.err << "The image from the radio could not be kept anywhere: read it again.\n";
        } else {
            io.err << "The image from the radio was kept in " << PathToUtf8(kept) << ".\n";
        }
        return kExitFailure;
    }
    io.err << "Received the radio's image into " << PathToUtf8(path.filename()) << ".\n";
    return kExitSuccess;
}

} // namespace
ZELMORA_CLI_COMMAND(kRead);
} // namespace zelmora::cli
