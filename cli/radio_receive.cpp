/*
 * Receives a radio's image over a serial port into a document, once or twice on the same open
 * port, and handles the optional trace file around it. A caller checks the trace name with
 * TraceWouldReplace, creates the file with OpenTraceFile, passes the trace in the request to
 * ReceiveRadioImage and then calls CloseTraceFile. ReceiveRadioImage owns the port and the
 * session, and ReceiveOne runs one transfer on them. Messages go to the stream passed in, and
 * results come back as bool or a null pointer.
 */
#include "cli/radio_receive.h"

#include "cli/cli_support.h"
#include "cli/clone_session.h"
#include "link/clone_reader.h"
#include "link/received_image.h"
#include "link/traced_port.h"
#include "model/channel_summary.h"
#include "model/leading_number.h"
#include "model/new_document.h"
#include "model/path_text.h"
#include "platform/serial/serial_link.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

namespace zelmora::cli {

bool TraceWouldReplace(const std::string& trace, std::initializer_list<std::string> files) {
    if (trace.empty()) {
        return false;
    }
    for (const std::string& file : files) {
        if (!file.empty() && NameTheSameFile(PathFromUtf8(trace), PathFromUtf8(file))) {
            return true;
        }
    }
    return false;
}

bool ParseWaitSeconds(const std::string& text, int& seconds) {
    const auto number = WholeNumber(text);
    // The upper bound keeps the cast to int from overflowing. On refusal seconds is left
    // untouched.
    if (!number || *number == 0 || *number > static_cast<std::uint64_t>(INT_MAX)) {
        return false;
    }
    seconds = static_cast<int>(*number);
    return true;
}

std::unique_ptr<link::SerialTrace> OpenTraceFile(const std::string& file, bool force,
                                                 std::ostream& err, bool& ok) {
    ok = true;
    if (file.empty()) {
        return nullptr;
    }
    std::error_code error;
    // symlink_status does not follow a link, so even a dangling one counts as existing. With an
    // error code nothing is thrown: a path that cannot be examined passes here, and trace->ok()
    // below decides.
    if (!force &&
        std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(file), error))) {
        err << "The trace file " << file
            << " exists: give --force to replace it, or name a new "
               "file.\n";
        ok = false;
        return nullptr;
    }
    auto trace = std::make_unique<link::SerialTrace>(PathFromUtf8(file));
    if (!trace->ok()) {
        err << "Cannot create the trace file " << file << ": " << trace->error() << "\n";
        ok = false;
        return nullptr;
    }
    return trace;
}

namespace {

bool ReceiveOne(const ReceiveRequest& request, CloneSession& session, platform::SerialPort& port,
                link::ClonePort& line, RadioDocument& document, std::ostream& err) {
    // As Get data does: a new document, whose image the radio then replaces.
    MakeNewDocument(document);
    link::CloneReader reader(line, session, document.image());
    if (request.waitSeconds > 0) {
        session.after(request.waitSeconds, [&] {
            // The limit applies to the first byte only: a transfer that has begun by then is not
            // cancelled, however long it takes.
            if (reader.state() == link::CloneReader::State::WaitingForFirstByte &&
                !reader.isFinished()) {
                err << "The radio did not start sending within " << request.waitSeconds
                    << (request.waitSeconds == 1 ? " second.\n" : " seconds.\n");
                reader.cancel();
            }
        });
    }
    if (!session.run(port, reader, [] { return true; })) {
        return false;
    }
    link::TakeChannelNamesFromAlphaTags(document);
    BuildChannelSummaries(document);
    return true;
}

} // namespace

void CloseTraceFile(link::SerialTrace* trace, const std::string& file, std::ostream& err) {
    if (trace != nullptr && !trace->close()) {
        err << "Warning: the trace file " << file
            << " could not be written completely: " << trace->writeError() << ".\n";
    }
}

bool ReceiveRadioImage(const ReceiveRequest& request, RadioDocument& document, std::ostream& err) {
    // The tool's port, for this transfer (both reads with --twice).
    platform::SerialLink serialLink;
    CloneSession session(serialLink, err, "Reading");
    session.setTrace(request.trace);
    platform::SerialPort* port = session.openPort(request.device);
    if (port == nullptr) {
        return false;
    }
    err << "Waiting for the radio on " << request.device << ": start its clone sending mode.\n";
    // Declared in this scope because line refers to it through both reads.
    std::optional<link::TracedPort> traced;
    if (request.trace != nullptr) {
        traced.emplace(*port, *request.trace);
    }
    // The cast gives both branches one reference type. Without a trace the reader works on the
    // port directly.
    link::ClonePort& line = traced ? static_cast<link::ClonePort&>(*traced) : *port;
    bool received = ReceiveOne(request, session, *port, line, document, err);
    if (received && request.second != nullptr) {
        err << "First read done. Start the radio's clone sending mode again for the second "
               "read.\n";
        received = ReceiveOne(request, session, *port, line, *request.second, err);
    }
    // Reached after success and failure alike, so the port is closed before either return.
    session.closePort();
    if (!received) {
        if (!session.interrupted() && !request.failureAdvice.empty()) {
            err << request.failureAdvice << "\n";
        }
        return false;
    }
    return true;
}

} // namespace zelmora::cli
