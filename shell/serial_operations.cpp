// The main window's radio commands reach the serial port and the clone dialogs through here.

#include "platform/serial/line_settings.h"
#include "platform/serial/serial_link.h"
#include "radio/port_setup.h"
#include "radio/radio_link.h"
#include "session/documents.h"
#include "shell/radio_commands.h"
#include "shell/settings.h"

namespace zelmora::shell {
namespace {

QString LineSettings() {
    return QString::fromLatin1(platform::kCloneLineSettings);
}

} // namespace

bool OpenSerialPortAtStart(Settings& settings, QWidget* owner) {
    radio::LoadPortSelection(settings.profile);
    return radio::OpenPortShowingErrors(owner, LineSettings()) == 1;
}

void CloseSerialPortAtEnd() {
    platform::CloseSerialPort();
}

int RunPortSetup(Settings& settings, QWidget* owner) {
    return radio::SetupSerialPort(owner, LineSettings(), settings.profile);
}

bool RunCloneRead(QWidget* owner, CloneImage image) {
    return radio::ReadFromRadio(owner, image) == 1;
}

bool RunCloneWrite(const Documents& documents, Settings& settings, QWidget* owner, CloneImage image,
                   std::function<void()> beforeSending) {
    const radio::TemplateSettings templateSettings{settings.fromProfile.UseTemplate,
                                                   settings.fromProfile.TemplateFile,
                                                   documents.state.DataDirectory, settings.profile};
    return radio::WriteToRadio(owner, image, templateSettings, std::move(beforeSending)) == 1;
}

} // namespace zelmora::shell
