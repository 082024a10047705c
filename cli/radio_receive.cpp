#include "cli/radio_receive.h"

#include "cli/clone_session.h"
#include "link/clone_reader.h"
#include "link/received_image.h"
#include "link/traced_port.h"
#include "model/channel_summary.h"
#include "model/leading_number.h"
#include "model/new_document.h"
#include "model/path_text.h"
#include "platform/serial/serial_port.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

namespace zelmora::cli {

namespace {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) {
        return true;
    }
    // Either is not there yet: compare where they would be.
    const auto whereA = std::filesystem::weakly_canonical(a, error);
    if (error) {
        return false;
    }
    const auto whereB = std::filesystem::weakly_canonical(b, error);
    return !error && whereA == whereB;
}

} // namespace

bool TraceWouldReplace(const std::string& trace, std::initializer_list<std::string> files) {
    if (trace.empty()) {
        return false;
    }
    for (const std::string& file : files) {
        if (!file.empty() && SameFile(PathFromUtf8(trace), PathFromUtf8(file))) {
            return true;
        }
    }
    return false;
}

bool ParseWaitSeconds(const std::string& text, int& seconds) {
    const auto number = WholeNumber(text);
    if (!number || *number == 0 || *number > static_cast<std::uint64_t>(INT_MAX)) {
        return false;
    }
    seconds = static_cast<int>(*number);
    return true;
}

std::unique_ptr<link::SerialTrace> OpenTraceFile(const std::string& file, std::ostream& err,
                                                 bool& ok) {
    ok = true;
    if (file.empty()) {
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

bool ReceiveRadioImage(const ReceiveRequest& request, RadioDocument& document, std::ostream& err) {
    // As Get data does: a new document, whose image the radio then replaces.
    MakeNewDocument(document);

    CloneSession session(err, "Reading");
    session.setTrace(request.trace);
    platform::SerialPort* port = OpenClonePort(request.device, err, request.trace);
    if (port == nullptr) {
        return false;
    }
    err << "Waiting for the radio on " << request.device << ": start its clone sending mode.\n";
    std::optional<link::TracedPort> traced;
    if (request.trace != nullptr) {
        traced.emplace(*port, *request.trace);
    }
    link::ClonePort& line = traced ? static_cast<link::ClonePort&>(*traced) : *port;
    link::CloneReader reader(line, session, document.image());
    if (request.waitSeconds > 0) {
        session.after(request.waitSeconds, [&] {
            if (reader.state() == link::CloneReader::State::WaitingForFirstByte &&
                !reader.isFinished()) {
                err << "The radio did not start sending within " << request.waitSeconds
                    << (request.waitSeconds == 1 ? " second.\n" : " seconds.\n");
                reader.cancel();
            }
        });
    }
    const bool received = session.run(*port, reader, [] { return true; });
    CloseClonePort(request.trace);
    if (!received) {
        if (!session.interrupted() && !request.failureAdvice.empty()) {
            err << request.failureAdvice << "\n";
        }
        return false;
    }
    link::TakeChannelNamesFromAlphaTags(document);
    BuildChannelSummaries(document);
    return true;
}

} // namespace zelmora::cli
