// The main window's radio commands reach the serial port and the clone dialogs through here.

#include "platform/backup_folder.h"
#include "platform/message_box.h"
#include "platform/serial/line_settings.h"
#include "platform/serial/serial_link.h"
#include "radio/port_at_start.h"
#include "radio/port_setup.h"
#include "radio/radio_link.h"
#include "session/documents.h"
#include "shell/radio_commands.h"
#include "shell/settings.h"

namespace zelmora::shell {

bool OpenSerialPortAtStart(Settings& settings, platform::SerialLink& serialLink, QWidget* owner) {
    // Must come first: both the check for a missing port and the open below work on the selection
    // held by the link.
    radio::LoadPortSelection(settings.profile, serialLink);
    // The usual case at start: the cable's adapter is not plugged in yet.
    if (const QString notThere = radio::PortNotThereMessage(serialLink.selection());
        !notThere.isEmpty()) {
        platform::showMessage(owner, notThere, QString(), platform::MessageIcon::None);
        return false;
    }
    // Reached only when the check had nothing to say, so a missing port gives one message and no
    // attempt to open it.
    return radio::OpenPortShowingErrors(owner, serialLink, serialLink.selection(),
                                        platform::kCloneLineSettings) == 1;
}

void CloseSerialPortAtEnd(platform::SerialLink& serialLink) {
    serialLink.close();
}

// The result is passed on unchanged as a number, while the read and write below turn theirs into
// true or false.
int RunPortSetup(Settings& settings, platform::SerialLink& serialLink, QWidget* owner) {
    return radio::SetupSerialPort(owner, serialLink, platform::kCloneLineSettings,
                                  settings.profile);
}

// False stands for every result but 1, so the caller cannot tell from it why the read ended.
bool RunCloneRead(QWidget* owner, platform::SerialLink& serialLink, CloneImage image) {
    return radio::ReadFromRadio(owner, serialLink, image) == 1;
}

bool RunCloneWrite(const Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                   QWidget* owner, CloneImage image, std::function<void()> beforeSending) {
    // The template choice comes from the values held in memory and the data folder from the
    // documents' state, while the backup folder is looked up through the profile at each write.
    const radio::TemplateSettings templateSettings{
        settings.fromProfile.UseTemplate, settings.fromProfile.TemplateFile,
        documents.state.DataDirectory, settings.profile, platform::BackupFolder(settings.profile)};
    // The callback is this function's own copy and is not used here again, so it is moved on;
    // without one from the caller, an empty function is passed.
    return radio::WriteToRadio(owner, serialLink, image, templateSettings,
                               std::move(beforeSending)) == 1;
}

} // namespace zelmora::shell
