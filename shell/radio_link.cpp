// The main window's radio commands reach the serial port and the clone dialogs through here.

#include "radio/radio_link.h"

#include "platform/serial/line_settings.h"
#include "platform/serial/serial_link.h"
#include "radio/port_setup.h"
#include "shell/app.h"
#include "shell/radio_commands.h"

namespace zelmora::shell {
namespace {

QString LineSettings() {
    return QString::fromLatin1(platform::kCloneLineSettings);
}

} // namespace

// The selection is loaded from the profile before the open, which is given only the owner window
// and the line settings, not a port name. Any result other than 1 becomes false.
bool OpenSerialPortAtStart(App& app) {
    radio::LoadPortSelection(app.profile);
    return radio::OpenSerialPort(app.ownerWindow(), LineSettings()) == 1;
}

void CloseSerialPortAtEnd(App&) {
    platform::CloseSerialPort();
}

bool IsSerialPortOpen(App&) {
    return platform::IsSerialPortOpen();
}

// The result goes back as the number it came as, unlike the other calls here, which reduce theirs
// to true or false.
int SetupSerialPort(App& app) {
    return radio::SetupSerialPort(app.ownerWindow(), LineSettings(), app.profile);
}

bool ReadFromRadio(App& app, CloneImage image) {
    return radio::ReadFromRadio(app.ownerWindow(), image) == 1;
}

// The template settings are put together anew for each write, so a change to them since the last
// one counts.
bool WriteToRadio(App& app, CloneImage image) {
    const radio::TemplateSettings settings{app.settings.UseTemplate, app.settings.TemplateFile,
                                           app.document.DataDirectory, app.profile};
    return radio::WriteToRadio(app.ownerWindow(), image, settings) == 1;
}

} // namespace zelmora::shell
