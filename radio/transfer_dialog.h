#pragma once
// What the read and the write dialogs share: they run a clone transfer of link/ over the
// program's serial port, feed it the transfer tick (link::kCloneTick) on timer 1 (the port feeds it
// every arrival of bytes itself), show its progress in the indicator of control 101 and its
// messages in boxes, and end with 0 when it succeeds and -1 otherwise. "Cancel" and closing the
// window cancel it.

#include "link/clone_host.h"
#include "link/clone_transfer.h"
#include "link/serial_trace.h"
#include "link/traced_port.h"
#include "platform/dialog.h"
#include "platform/progress_indicator.h"

#include <memory>

namespace zelmora::platform {
class SerialLink;
class SerialPort;
} // namespace zelmora::platform

namespace zelmora::radio {

inline constexpr int kIdProgress = 101;
inline constexpr int kTransferTimer = 1;

class TransferDialog : public platform::Dialog, public link::CloneHost {
public:
    // The transfer runs over the port open on `serialLink`; with none open it cannot start and
    // says so. `traceName` names the transfer's serial trace ("read", "write"), written when
    // the link is traced.
    TransferDialog(platform::DialogTemplate tmpl, platform::SerialLink& serialLink, int helpContext,
                   QString traceName);
    ~TransferDialog() override;

    const platform::ProgressIndicator& progress() const { return progress_; }
    link::CloneTransfer* transfer() const { return transfer_.get(); }

    bool onCommand(int id, platform::Notification notification) override;
    bool onClose() override;
    bool onTimer(int timerId) override;
    void onDrawItem(int id, QPainter& painter, const QRect& rect) override;

    // link::CloneHost
    void startTick() override;
    void stopTick() override;
    void setProgress(std::int32_t position) override;
    bool showMessage(const link::CloneMessage& message) override;
    void finished(link::CloneOutcome outcome) override;

protected:
    // The start of the dialog's initialisation: centres it and readies the indicator.
    void initTransferDialog();
    // The port the transfer is built on: the serial port (through the serial trace when it is
    // on), or a stand-in that cannot be used.
    link::ClonePort& clonePort();
    // Takes the transfer, connects it to the port and starts it. False when it could not start
    // (the dialog is then ending with -1).
    bool startTransfer(std::unique_ptr<link::CloneTransfer> transfer);

private:
    void cancelTransfer();

    platform::SerialPort* serialPort_;
    bool traced_;
    // Why the trace asked for could not be made or written; said once the transfer is over.
    QString traceProblem_;
    std::unique_ptr<link::ClonePort> closedPort_;
    QString traceName_;
    // Before the transfer: it holds the port by reference.
    std::unique_ptr<link::SerialTrace> trace_;
    std::unique_ptr<link::TracedPort> tracedPort_;
    std::unique_ptr<link::CloneTransfer> transfer_;
    platform::ProgressIndicator progress_;
    int helpContext_;
};

} // namespace zelmora::radio
