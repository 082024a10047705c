// zelmora-cli read: receives the radio's image over the clone cable and saves it, as Get data
// followed by Save As would.

#include "cli/cli_support.h"
#include "cli/clone_session.h"
#include "cli/command.h"
#include "link/clone_reader.h"
#include "link/received_image.h"
#include "model/channel_summary.h"
#include "model/leading_number.h"
#include "model/new_document.h"
#include "model/path_text.h"
#include "model/rdf_file.h"
#include "platform/serial/serial_link.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <ostream>

namespace zelmora::cli {
namespace {

int RunRead(const std::vector<std::string>& args, CommandIo& io);

const Command kRead{
    "read", "receive the radio's image over the clone cable into a radio data file",
    "Usage: zelmora-cli read --port DEVICE [--wait SECONDS] [--force] OUT.rdf\n"
    "Waits for the radio to send its image (start the radio's clone sending mode), checks the\n"
    "checksum byte and writes OUT as a new radio data file holding that image.\n"
    "  --port DEVICE    the serial device (a path, or COM1 to COM9)\n"
    "  --wait SECONDS   give up when the radio has not started sending by then\n"
    "                   (default: wait until interrupted)\n"
    "  --force          replace OUT if it exists\n"
    "Nothing is written when the read fails.\n",
    &RunRead};

bool ParseSeconds(const std::string& text, int& seconds) {
    const auto number = WholeNumber(text);
    if (!number || *number == 0 || *number > static_cast<std::uint64_t>(INT_MAX)) {
        return false;
    }
    seconds = static_cast<int>(*number);
    return true;
}

int RunRead(const std::vector<std::string>& args, CommandIo& io) {
    std::string device;
    std::string file;
    int waitSeconds = 0;
    bool force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--port" || arg == "--wait") {
            if (i + 1 == args.size()) {
                return UsageError(kRead, io, arg + " needs a value");
            }
            const std::string& value = args[++i];
            if (arg == "--port") {
                device = value;
            } else if (!ParseSeconds(value, waitSeconds)) {
                return UsageError(kRead, io, "--wait needs a whole number of seconds above 0");
            }
        } else if (arg == "--force") {
            force = true;
        } else if (arg.starts_with("-") && arg != "-") {
            return UsageError(kRead, io, "unknown option '" + arg + "'");
        } else if (file.empty()) {
            file = arg;
        } else {
            return UsageError(kRead, io, "too many arguments");
        }
    }
    if (device.empty()) {
        return UsageError(kRead, io, "no port named (--port DEVICE)");
    }
    if (file.empty()) {
        return UsageError(kRead, io, "no file named");
    }
    const auto path = PathFromUtf8(file);
    if (RefusesToReplace(path, file, force, io.err)) {
        return kExitFailure;
    }

    // As Get data does: a new document, whose image the radio then replaces.
    RadioDocument document;
    MakeNewDocument(document);

    CloneSession session(io.err, "Reading");
    platform::SerialPort* port = OpenClonePort(device, io.err);
    if (port == nullptr) {
        return kExitFailure;
    }
    io.err << "Waiting for the radio on " << device << ": start its clone sending mode.\n";
    link::CloneReader reader(*port, session, document.image());
    if (waitSeconds > 0) {
        session.after(waitSeconds, [&] {
            if (reader.state() == link::CloneReader::State::WaitingForFirstByte &&
                !reader.isFinished()) {
                io.err << "The radio did not start sending within " << waitSeconds
                       << (waitSeconds == 1 ? " second.\n" : " seconds.\n");
                reader.cancel();
            }
        });
    }
    const bool received = session.run(*port, reader, [] { return true; });
    platform::CloseSerialPort();
    if (!received) {
        return kExitFailure;
    }

    link::TakeChannelNamesFromAlphaTags(document);
    BuildChannelSummaries(document);
    StreamMessageSink sink(io.err);
    if (!WriteRadioDataFile(sink, document, path)) {
        return kExitFailure;
    }
    io.err << "Received the radio's image into " << PathToUtf8(path.filename()) << ".\n";
    return kExitSuccess;
}

} // namespace
ZELMORA_CLI_COMMAND(kRead);
} // namespace zelmora::cli
