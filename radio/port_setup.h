#pragma once
// The program's serial port as the user meets it: opening the chosen port with its messages
// and the settling delay, and the "Setup Port" command. The port itself and the choice are held
// by platform/serial/serial_link.h for the whole run.
//
// The choice is kept in the profile section [Zelmora]: `Com` holds the port number (0 = none,
// n = COMn), `ComDevice` the path of any other device (then `Com` is 0); see
// platform/serial/port_selection.h. `SerialTrace` is 1 when the clone transfers write a serial
// trace (radio/transfer_trace.h), else 0 or missing.

#include <QString>

class QWidget;

namespace zelmora::platform {
class Profile;
}

namespace zelmora::radio {

// Makes the port kept in the profile the chosen one (nothing is opened).
void LoadPortSelection(const platform::Profile& profile);

// Closes the open port and opens the chosen one with the settings text ("9600,N,8,2"); a
// failure is shown in a box owned by `owner` without a caption of its own ("COM2: Device in
// use."). After opening, the program takes no input for 200 ms. Returns 1 when the port is now
// open; 0 with no port chosen (nothing shown) or after the message.
int OpenPortShowingErrors(QWidget* owner, const QString& settings);

// The "Setup Port" dialog until a port opens, "None" is chosen or the user cancels: a port that
// cannot be opened is reported, the port open before is opened again with its line settings,
// and the dialog comes back. The profile is written only when the choice changed. Returns 1
// when a port is open afterwards, else 0.
int SetupSerialPort(QWidget* owner, const QString& settings, platform::Profile& profile);

} // namespace zelmora::radio
