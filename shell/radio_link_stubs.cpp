// Stand-ins for the serial link until the port and the clone dialogs are wired in: no port is
// ever open, and the commands that need one say that the radio link is not available.

#include "platform/message_box.h"
#include "shell/app.h"
#include "shell/radio_commands.h"

namespace zelmora::shell {
namespace {

void LinkNotBuiltYet(App& app) {
    platform::showMessage(app.ownerWindow(),
                          QStringLiteral("The radio link is not built yet in this version of "
                                         "Zelmora."),
                          QStringLiteral("Zelmora"), platform::MessageIcon::Information);
}

} // namespace

// Nothing can be opened yet, and saying so at every start would only be in the way.
bool OpenSerialPortAtStart(App&) {
    return false;
}

void CloseSerialPortAtEnd(App&) {}

bool IsSerialPortOpen(App&) {
    return false;
}

int SetupSerialPort(App& app) {
    LinkNotBuiltYet(app);
    return 0;
}

bool ReadFromRadio(App& app, CloneImage) {
    LinkNotBuiltYet(app);
    return false;
}

bool WriteToRadio(App& app, CloneImage) {
    LinkNotBuiltYet(app);
    return false;
}

} // namespace zelmora::shell
