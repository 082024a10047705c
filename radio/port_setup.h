#pragma once
// The program's serial port as the user meets it: opening a port with its messages and the
// settling delay, and the "Setup Port" command. The port itself, the choice and the trace
// setting are held for the whole run by the program's platform::SerialLink.
//
// The choice is kept in the profile section [Zelmora]: `Com` holds the port number (0 = none,
// n = COMn), `ComDevice` the path of any other device (then `Com` is 0); see
// platform/serial/port_selection.h. `SerialTrace` is 1 when the clone transfers write a serial
// trace (radio/transfer_trace.h), else 0 or missing.

class QWidget;

namespace zelmora::platform {
class Profile;
class SerialLink;
struct LineSettings;
struct PortSelection;
} // namespace zelmora::platform

namespace zelmora::radio {

// Makes the port kept in the profile the link's chosen one, and the trace setting the link's
// (nothing is opened).
void LoadPortSelection(const platform::Profile& profile, platform::SerialLink& serialLink);

// Closes the link's open port and opens `selection` with `settings`; a failure is shown in a
// box owned by `owner` without a caption of its own ("COM2: Device in use."). After opening,
// the program takes no input for 200 ms. `selection` is the link's choice afterwards. Returns 1
// when the port is now open; 0 for "None" (nothing shown) or after the message.
int OpenPortShowingErrors(QWidget* owner, platform::SerialLink& serialLink,
                          const platform::PortSelection& selection,
                          const platform::LineSettings& settings);

// The "Setup Port" dialog until a port opens, "None" is chosen or the user cancels: a port that
// cannot be opened is reported, the port open before is opened again with its line settings,
// and the dialog comes back. The profile is written only when the choice changed. Returns 1
// when a port is open afterwards, else 0.
int SetupSerialPort(QWidget* owner, platform::SerialLink& serialLink,
                    const platform::LineSettings& settings, platform::Profile& profile);

} // namespace zelmora::radio
