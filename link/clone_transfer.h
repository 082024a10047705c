#pragma once
// What the clone read and the clone write share: the port preparation and ending done around
// every attempt, and the events a host feeds into a running transfer.
//
// A host (a dialog, the command-line tool) drives a transfer like this:
//   - create it over a ClonePort, itself as the CloneHost, and the image to fill or send;
//   - call start() once (the dialog's initialisation); false means it has already finished;
//   - call onBytesWaiting() whenever the port says bytes arrived (every QSerialPort::readyRead,
//     whatever the count: reading each byte as it comes is what keeps the write fast);
//   - call onTick() on every tick of the 250 ms timer while the transfer has it started;
//   - call onLineError() when the port reports a line error, onPortFailure() when the port has
//     gone (device unplugged, closed by the other end);
//   - call cancel() for "Cancel" or a closed window.
// The transfer answers through CloneHost: progress, the tick, messages, and finished() once.
// Events after the end, or while the transfer has stopped the port's notifications, are
// ignored, so a late readyRead or tick does no harm.

#include "link/clone_host.h"
#include "link/clone_port.h"

#include <optional>
#include <string_view>

namespace zelmora::link {

// Readies the port for an attempt: clears the error word and pending events, empties both
// queues (twice, around a second clearing of the error word), enables the notifications,
// starts the tick and sets the progress to 0. Returns false after showing "Cannot access
// communications port" when the notifications cannot be enabled.
bool PrepareTransfer(ClonePort& port, CloneHost& host);

// Stops the tick and the notifications; then, with a message, shows it as a transfer error.
// Returns true when there was no message or the user chose Retry. The detail goes below it.
bool EndTransfer(ClonePort& port, CloneHost& host, std::optional<std::string_view> message,
                 bool retryAllowed, std::string_view detail = {});

class CloneTransfer {
public:
    CloneTransfer(ClonePort& port, CloneHost& host) : port_(port), host_(host) {}
    virtual ~CloneTransfer() = default;
    CloneTransfer(const CloneTransfer&) = delete;
    CloneTransfer& operator=(const CloneTransfer&) = delete;

    // The dialog's initialisation: prepares the port. Returns false (and has finished with
    // Failure) when the port cannot be used.
    virtual bool start() = 0;
    virtual void onBytesWaiting() = 0;
    virtual void onTick() = 0;
    virtual void onLineError() = 0;
    // The port has failed for good (it has closed itself). Ends the transfer with
    // "Cannot access communications port" and the detail on a second line.
    void onPortFailure(std::string_view detail);
    // "Cancel" or the window closed: ends without a message.
    void cancel();

    bool isFinished() const { return outcome_.has_value(); }
    std::optional<CloneOutcome> outcome() const { return outcome_; }
    // True between a successful preparation and the next ending: the port's notifications and
    // the tick are on.
    bool isRunning() const { return running_; }

protected:
    bool prepare();
    bool end(std::optional<std::string_view> message, bool retryAllowed,
             std::string_view detail = {});
    void finish(CloneOutcome outcome);
    // Ends the attempt with a message that allows Retry; on Retry prepares again. Returns true
    // when the transfer goes on, false when it has finished with Failure.
    bool endAndMaybeRetry(std::string_view message, std::string_view detail = {});
    bool accepting() const { return running_ && !isFinished(); }

    ClonePort& port_;
    CloneHost& host_;

private:
    bool running_ = false;
    std::optional<CloneOutcome> outcome_;
};

} // namespace zelmora::link
