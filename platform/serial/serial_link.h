#pragma once
// The program's serial port, held for the whole run: which port is chosen (PortNumber, or a
// device path), whether it is open, and opening and closing it with the clone line settings.
// The port dialog and its profile writing belong to the GUI; this is what it builds on.

#include "platform/serial/line_settings.h"
#include "platform/serial/port_selection.h"
#include "platform/serial/serial_port.h"

#include <QString>
#include <functional>

namespace zelmora::platform {

struct SerialOpenHooks {
    // Shows a failure to open ("COM2: Device in use."). The GUI shows it in a message box
    // without a caption of its own; unset: nothing is shown.
    std::function<void(const QString& message)> showError;
    // The settling wait after the port has been set up, during which the program takes no
    // input (the GUI's RunModalDelay). Unset: a plain sleep.
    std::function<void(int milliseconds)> settleDelay;
};

inline constexpr int kPortSettleMilliseconds = 200;

// The chosen port (PortNumber and device). Changing it does not reopen the port.
PortSelection& CurrentPortSelection();

// Closes the open port, then opens the chosen one with the settings text ("9600,N,8,2"),
// RTS and DTR on, and waits kPortSettleMilliseconds. Returns true when the port is now open.
// With no port chosen returns false and shows nothing.
bool OpenSerialPort(const QString& settings, const SerialOpenHooks& hooks = {});
// Opens the chosen port again with settings kept from before (no delay, nothing shown).
bool ReopenSerialPort(const LineSettings& settings);
// Drops RTS and DTR and closes; nothing happens when no port is open.
void CloseSerialPort();
bool IsSerialPortOpen();
// An identifier of the open port (a new one for every opening), or -1 when none is open.
int SerialPortId();
// The open port for the clone transfers, or null when none is open.
SerialPort* OpenedSerialPort();

} // namespace zelmora::platform
