#pragma once
// What zelmora-cli read and write share: opening the port named on the command line on the
// command's serial link, and running a clone transfer in Qt's event loop with progress and
// messages on standard error.
// The tool never retries: a failure message ends the transfer. Ctrl-C (or SIGTERM, or SIGHUP
// when the terminal goes away) cancels it cleanly, with RTS and DTR dropped; a closed pipe on
// the messages (SIGPIPE) does not stop it.

#include "link/clone_host.h"
#include "link/clone_transfer.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace zelmora::platform {
class SerialLink;
class SerialPort;
} // namespace zelmora::platform
namespace zelmora::link {
class SerialTrace;
}

namespace zelmora::cli {

class CloneSession final : public link::CloneHost {
public:
    // The transfer runs over `serialLink`, which the command owns. `verb` names the transfer on
    // the progress line ("Reading", "Writing").
    CloneSession(platform::SerialLink& serialLink, std::ostream& err, std::string verb);
    ~CloneSession() override;
    CloneSession(const CloneSession&) = delete;
    CloneSession& operator=(const CloneSession&) = delete;

    // Opens DEVICE (a path, or COMn as the program resolves it) with the clone line settings.
    // Null after printing why. The trace, when set, records the opening or its failure.
    platform::SerialPort* openPort(const std::string& device);
    // Closes the port; the trace records it.
    void closePort();

    // Starts the transfer on the port (start() or the given starter, which returns false when
    // the transfer could not begin) and runs until it finishes. True on success.
    bool run(platform::SerialPort& port, link::CloneTransfer& transfer,
             const std::function<bool()>& begin);
    // Calls `check` after `seconds`; the read uses it to give up waiting for the first byte.
    void after(int seconds, std::function<void()> check);
    bool interrupted() const { return interrupted_; }
    // Messages shown from now on go into the trace as well (null: none).
    void setTrace(link::SerialTrace* trace) { trace_ = trace; }

    // link::CloneHost
    void startTick() override;
    void stopTick() override;
    void setProgress(std::int32_t position) override;
    bool showMessage(const link::CloneMessage& message) override;
    void returnedToIdle() override;
    void finished(link::CloneOutcome outcome) override;

private:
    void endProgressLine();

    platform::SerialLink& serialLink_;
    std::ostream& err_;
    std::string verb_;
    bool terminal_;
    QEventLoop loop_;
    QTimer tick_;
    QTimer deadline_;
    link::CloneTransfer* transfer_ = nullptr;
    int shownPercent_ = -1;
    int lastReportedQuarter_ = 0;
    bool progressLineOpen_ = false;
    bool interrupted_ = false;
    link::SerialTrace* trace_ = nullptr;
    std::function<void()> deadlineCheck_;
    struct InterruptWatch;
    std::unique_ptr<InterruptWatch> interruptWatch_;
};

} // namespace zelmora::cli
