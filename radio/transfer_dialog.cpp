/*
 * Connects one clone transfer to a window: the dialog is the transfer's host, passes it timer
 * ticks and the user's cancel, and shows its progress and messages. A derived class calls
 * initTransferDialog(), builds its transfer on clonePort() and hands it to startTransfer(). From
 * then on the transfer decides when it is over and calls finished(), which closes the trace and
 * ends the dialog. The port belongs to the serial link, so the dialog has to disconnect its
 * transfer from it when it goes.
 */
#include "radio/transfer_dialog.h"

#include "link/clone_messages.h"
#include "link/clone_progress.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/serial/serial_link.h"
#include "radio/transfer_trace.h"

namespace zelmora::radio {

namespace {

// Stands in when no port is open: it cannot be used, so the transfer ends at once with
// "Cannot access communications port", as with a port that has gone.
class UnusablePort final : public link::ClonePort {
public:
    int read(std::span<std::uint8_t>) override { return 0; }
    int write(std::span<const std::uint8_t>) override { return -1; }
    void flushOutput() override {}
    void flushInput() override {}
    bool takeLineError() override { return false; }
    bool enableNotifications() override { return false; }
    void disableNotifications() override {}
};

// A string_view need not end in a null, so its length is passed along.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The port and the trace setting are taken once, here: with no port open at this moment,
// serialPort_ stays null for the life of the dialog.
TransferDialog::TransferDialog(platform::DialogTemplate tmpl, platform::SerialLink& serialLink,
                               int helpContext, QString traceName)
    : Dialog(std::move(tmpl)), serialPort_(serialLink.openPort()), traced_(serialLink.traced()),
      traceName_(std::move(traceName)), helpContext_(helpContext) {}

TransferDialog::~TransferDialog() {
    // The port outlives the dialog: it must not call into a transfer that is gone.
    if (serialPort_ != nullptr) {
        serialPort_->setTransfer(nullptr);
    }
    progress_.ReleaseProgress();
}

void TransferDialog::initTransferDialog() {
    centerOverOwner();
    progress_.InitProgress(control(kIdProgress), link::kCloneProgressRange);
}

link::ClonePort& TransferDialog::clonePort() {
    // A further call gets the same traced port, so it does not start another trace file.
    if (tracedPort_) {
        return *tracedPort_;
    }
    if (serialPort_ != nullptr) {
        if (traced_) {
            trace_ = StartTransferTrace(traceName_, serialPort_, &traceProblem_);
        }
        // No trace, either because tracing is off or because the file could not be made; in the
        // second case traceProblem_ holds the reason until finished() shows it.
        if (!trace_) {
            return *serialPort_;
        }
        tracedPort_ = std::make_unique<link::TracedPort>(*serialPort_, *trace_);
        return *tracedPort_;
    }
    if (!closedPort_) {
        closedPort_ = std::make_unique<UnusablePort>();
    }
    return *closedPort_;
}

bool TransferDialog::startTransfer(std::unique_ptr<link::CloneTransfer> transfer) {
    // Stored before start(), because a start that fails already ends the dialog through the host
    // calls. It is also connected to the port first, so that bytes arriving right after the start
    // find their transfer.
    transfer_ = std::move(transfer);
    if (serialPort_ != nullptr) {
        serialPort_->setTransfer(transfer_.get());
    }
    return transfer_->start();
}

// A running transfer is ended through its own cancel(), so that finished() closes the trace on the
// way out. With no transfer, or one already finished, that call would not come, so the dialog is
// ended directly.
void TransferDialog::cancelTransfer() {
    if (transfer_ && !transfer_->isFinished()) {
        transfer_->cancel(); // ends the dialog through finished()
    } else {
        endDialog(-1);
    }
}

bool TransferDialog::onCommand(int id, platform::Notification notification) {
    if (notification != platform::Notification::Clicked) {
        return false;
    }
    switch (id) {
    case platform::kIdCancel:
        cancelTransfer();
        return true;
    case platform::kIdHelp:
        platform::showHelpContext(widget(), helpContext_);
        return true;
    default:
        return false;
    }
}

// Closing the window takes the same way as Cancel, so a running transfer is not dropped without
// its finished() call.
bool TransferDialog::onClose() {
    cancelTransfer();
    return true;
}

bool TransferDialog::onTimer(int timerId) {
    if (timerId != kTransferTimer) {
        return false;
    }
    if (transfer_) {
        transfer_->onTick();
    }
    return true;
}

void TransferDialog::onDrawItem(int id, QPainter& painter, const QRect&) {
    if (id == kIdProgress) {
        progress_.DrawProgress(painter);
    }
}

void TransferDialog::startTick() {
    setTimer(kTransferTimer, static_cast<int>(link::kCloneTick.count()));
}

void TransferDialog::stopTick() {
    killTimer(kTransferTimer);
}

void TransferDialog::setProgress(std::int32_t position) {
    progress_.SetProgress(position);
}

bool TransferDialog::showMessage(const link::CloneMessage& message) {
    // Noted before the box opens, so the trace gets the error when it happens and not when the
    // user has answered.
    if (trace_) {
        trace_->event("error " + std::string(message.text));
    }
    if (message.kind == link::CloneMessageKind::Port) {
        // No caption of its own: the platform shows "Error".
        platform::showMessage(widget(), FromView(message.text), QString(),
                              platform::MessageIcon::None, platform::MessageButtons::Ok);
        return false;
    }
    const auto buttons =
        message.retryAllowed ? platform::MessageButtons::RetryCancel : platform::MessageButtons::Ok;
    const platform::MessageAnswer answer = platform::showMessage(
        widget(), FromView(message.text), FromView(link::kCommunicationsErrorCaption),
        platform::MessageIcon::None, buttons, FromView(message.detail));
    // True asks the transfer to try again. A message that allows no retry comes with a single OK
    // button and gives false.
    return message.retryAllowed && answer == platform::MessageAnswer::Retry;
}

void TransferDialog::finished(link::CloneOutcome outcome) {
    if (trace_) {
        trace_->event(outcome == link::CloneOutcome::Success ? "close (done)"
                                                             : "close (failed or cancelled)");
        // Closing can bring out a write error, so it comes before the look at traceProblem_.
        // Otherwise that text is the reason StartTransferTrace() gave, or empty.
        if (!trace_->close()) {
            traceProblem_ = QString::fromStdString(trace_->writeError());
        }
    }
    // A trace asked for and not had is said, not passed over: the user may rely on it.
    if (!traceProblem_.isEmpty()) {
        platform::showMessage(widget(), TraceProblemText(traceProblem_), FromView(kZelmoraCaption),
                              platform::MessageIcon::Information);
        traceProblem_.clear();
    }
    // Comes last, since the box above needs the dialog as its owner.
    endDialog(outcome == link::CloneOutcome::Success ? 0 : -1);
}

} // namespace zelmora::radio
