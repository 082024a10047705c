/*
 * Owns one serial port, remembers the selection last asked for and numbers each successful
 * opening. open and reopen both close the port first and share openChosen, but only open reports a
 * failure through a hook and waits for the port to settle.
 */
#include "platform/serial/serial_link.h"

#include <chrono>
#include <thread>

namespace zelmora::platform {

SerialLink::SerialLink(LowLatencySwitchFactory lowLatencySwitch)
    : port_(std::move(lowLatencySwitch)) {}

SerialLink::~SerialLink() {
    close();
}

bool SerialLink::openChosen(const LineSettings& settings, PortOpenResult& result) {
    result = port_.open(ResolvePortDevice(selection_), settings);
    if (!result.ok()) {
        return false;
    }
    // Taken only after success, so a failed attempt uses up no number, and a reopened port gets a
    // different id than before.
    id_ = nextId_++;
    return true;
}

bool SerialLink::open(const PortSelection& selection, const LineSettings& settings,
                      const SerialOpenHooks& hooks) {
    close();
    // Kept even when the opening fails, so reopen can try the same port again.
    selection_ = selection;
    if (selection_.isNone()) {
        return false;
    }
    PortOpenResult result;
    if (!openChosen(settings, result)) {
        if (hooks.showError) {
            hooks.showError(PortOpenMessage(PortDisplayName(selection_),
                                            ResolvePortDevice(selection_), result));
        }
        return false;
    }
    if (hooks.settleDelay) {
        hooks.settleDelay(kPortSettleMilliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPortSettleMilliseconds));
    }
    return true;
}

bool SerialLink::reopen(const LineSettings& settings) {
    close();
    if (selection_.isNone()) {
        return false;
    }
    PortOpenResult result;
    return openChosen(settings, result);
}

void SerialLink::close() {
    port_.close();
    id_ = -1;
}

bool SerialLink::isOpen() const {
    return port_.isOpen();
}

int SerialLink::id() const {
    return isOpen() ? id_ : -1;
}

SerialPort* SerialLink::openPort() {
    // The port stays owned by this link, so the pointer must not outlive it.
    return isOpen() ? &port_ : nullptr;
}

} // namespace zelmora::platform
