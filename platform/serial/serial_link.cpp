#include "platform/serial/serial_link.h"

#include <chrono>
#include <memory>
#include <thread>

namespace zelmora::platform {

namespace {

struct LinkState {
    PortSelection selection;
    std::unique_ptr<SerialPort> port;
    int id = -1;
    int nextId = 0;
};

LinkState& State() {
    static LinkState state;
    return state;
}

bool OpenChosen(const LineSettings& settings, PortOpenResult& result) {
    LinkState& state = State();
    if (!state.port) {
        state.port = std::make_unique<SerialPort>();
    }
    result = state.port->open(ResolvePortDevice(state.selection), settings);
    if (!result.ok()) {
        return false;
    }
    state.id = state.nextId++;
    return true;
}

} // namespace

PortSelection& CurrentPortSelection() {
    return State().selection;
}

bool OpenSerialPort(const QString& settingsText, const SerialOpenHooks& hooks) {
    CloseSerialPort();
    const PortSelection& selection = State().selection;
    if (selection.isNone()) {
        return false;
    }
    const LineSettings settings = ParseLineSettings(settingsText).value_or(LineSettings{});
    PortOpenResult result;
    if (!OpenChosen(settings, result)) {
        if (hooks.showError) {
            hooks.showError(
                PortOpenMessage(PortDisplayName(selection), ResolvePortDevice(selection), result));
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

bool ReopenSerialPort(const LineSettings& settings) {
    CloseSerialPort();
    if (State().selection.isNone()) {
        return false;
    }
    PortOpenResult result;
    return OpenChosen(settings, result);
}

void CloseSerialPort() {
    LinkState& state = State();
    if (state.port) {
        state.port->close();
    }
    state.id = -1;
}

bool IsSerialPortOpen() {
    const LinkState& state = State();
    return state.port && state.port->isOpen();
}

int SerialPortId() {
    return IsSerialPortOpen() ? State().id : -1;
}

SerialPort* OpenedSerialPort() {
    return IsSerialPortOpen() ? State().port.get() : nullptr;
}

} // namespace zelmora::platform
