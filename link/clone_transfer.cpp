/*
 * Brackets each attempt of a clone transfer: preparing the port sets running_, ending it clears
 * running_, and finish() records the outcome. A retry is an end followed by a new prepare on the
 * same object, so there can be several attempts but finished() reaches the host once.
 */
#include "link/clone_transfer.h"

#include "link/clone_messages.h"

#include <string>

namespace zelmora::link {

bool PrepareTransfer(ClonePort& port, CloneHost& host) {
    port.takeLineError();
    port.flushOutput();
    port.flushInput();
    port.takeLineError();
    port.flushOutput();
    port.flushInput();
    if (!port.enableNotifications()) {
        host.showMessage({kCannotAccessPort, CloneMessageKind::Port, false});
        return false;
    }
    host.startTick();
    host.setProgress(0);
    return true;
}

bool EndTransfer(ClonePort& port, CloneHost& host, std::optional<std::string_view> message,
                 bool retryAllowed, std::string_view detail) {
    // Tick and notifications stop before the message, so neither feeds the transfer while the user
    // decides.
    host.stopTick();
    port.disableNotifications();
    if (!message) {
        return true;
    }
    return host.showMessage({*message, CloneMessageKind::Transfer, retryAllowed, detail});
}

void CloneTransfer::onPortFailure(std::string_view detail) {
    if (isFinished()) {
        return;
    }
    end(std::nullopt, false);
    std::string text(kCannotAccessPort);
    if (!detail.empty()) {
        text += '\n';
        text += detail;
    }
    host_.showMessage({text, CloneMessageKind::Port, false});
    finish(CloneOutcome::Failure);
}

void CloneTransfer::cancel() {
    if (isFinished()) {
        return;
    }
    end(std::nullopt, false);
    finish(CloneOutcome::Failure);
}

bool CloneTransfer::prepare() {
    running_ = PrepareTransfer(port_, host_);
    return running_;
}

bool CloneTransfer::end(std::optional<std::string_view> message, bool retryAllowed,
                        std::string_view detail) {
    // Cleared before the message is shown, so accepting() already refuses an event that arrives
    // during it.
    running_ = false;
    return EndTransfer(port_, host_, message, retryAllowed, detail);
}

void CloneTransfer::finish(CloneOutcome outcome) {
    if (isFinished()) {
        return;
    }
    // Still set when an attempt succeeds; after end() or a failed prepare() it is false and the
    // port is not shut down again.
    if (running_) {
        end(std::nullopt, false);
    }
    outcome_ = outcome;
    host_.finished(outcome);
}

bool CloneTransfer::endAndMaybeRetry(std::string_view message, std::string_view detail) {
    // The port is prepared again only after Retry.
    if (end(message, true, detail) && prepare()) {
        return true;
    }
    finish(CloneOutcome::Failure);
    return false;
}

} // namespace zelmora::link
