#pragma once
// What a clone transfer asks of whoever runs it: the read and write dialogs of the program, or
// the command-line tool. The transfer calls these synchronously from inside its event handlers.
//
// The host must not destroy the transfer from inside one of these calls; ending a dialog (which
// only takes effect once the handler has returned) or leaving an event loop is fine.

#include <chrono>
#include <cstdint>
#include <string_view>

namespace zelmora::link {

enum class CloneOutcome {
    Success, // the dialog ends with 0
    Failure, // failed or cancelled: the dialog ends with -1
};

enum class CloneMessageKind {
    // A transfer error: caption "Communications Error", no icon; buttons Retry and Cancel when
    // a retry is allowed, else a single OK.
    Transfer,
    // The port cannot be used: an OK box without a caption of its own (shown as "Error").
    Port,
};

struct CloneMessage {
    std::string_view text;
    CloneMessageKind kind;
    bool retryAllowed;
    // Below the text, which stays as it is: what happened and what to do. Empty for none.
    std::string_view detail = {};
};

// The transfer tick: the time-outs of both transfers are counted in these.
inline constexpr std::chrono::milliseconds kCloneTick{250};

class CloneHost {
public:
    virtual ~CloneHost() = default;

    // Start and stop the transfer tick: every kCloneTick the host calls onTick() of the transfer.
    virtual void startTick() = 0;
    virtual void stopTick() = 0;
    // Progress: the position out of kCloneProgressRange (clone_progress.h).
    virtual void setProgress(std::int32_t position) = 0;
    // Shows the message and waits for the answer; returns true when the user chose Retry
    // (only possible when retryAllowed). The tick and the port's notifications are stopped
    // while it is shown. The command-line tool prints it and returns false.
    virtual bool showMessage(const CloneMessage& message) = 0;
    // The write went back to idle after a failed attempt: the dialog enables its template
    // controls and "OK" again. The read never calls it.
    virtual void returnedToIdle() {}
    // The transfer is over; called exactly once. The dialog ends with 0 or -1.
    virtual void finished(CloneOutcome outcome) = 0;
};

} // namespace zelmora::link
