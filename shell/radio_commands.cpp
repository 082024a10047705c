#include "shell/radio_commands.h"

#include "link/received_image.h"
#include "model/new_document.h"
#include "platform/backup_folder.h"
#include "platform/fs_path.h"
#include "platform/message_box.h"
#include "platform/serial/serial_link.h"
#include "radio/verify_radio.h"
#include "session/documents.h"
#include "shell/file_commands.h"
#include "shell/main_panel.h"
#include "shell/settings.h"
#include "shell/windows.h"

#include <QDir>

namespace zelmora::shell {
namespace {

// The backup of `document`; the warning's text when it could not be written, else empty.
QString BackupFailure(const Settings& settings, const RadioDocument& document,
                      BackupDirection direction) {
    const BackupResult result = platform::KeepBackup(settings.profile, document, direction);
    if (result.ok())
        return {};
    return QString::fromStdString(
        BackupWarning(platform::ToFsPath(platform::BackupFolder(settings.profile)), result.reason));
}

void ShowBackupWarning(QWidget* owner, const QString& warning) {
    if (!warning.isEmpty())
        platform::showMessage(owner, warning, QStringLiteral("Zelmora"),
                              platform::MessageIcon::Information);
}

} // namespace

void GetDataFromRadio(Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                      const Windows& windows) {
    if (!ConfirmSaveChanges(documents, settings, windows))
        return;
    QWidget* owner = windows.ownerWindow();
    if (!serialLink.isOpen() && RunPortSetup(settings, serialLink, owner) != 1)
        return;
    // The read fills a new document of its own: the open one stays until the image has arrived
    // and passed its checks, so a cancelled or failed read loses nothing.
    MakeNewDocument(documents.workBuffer);
    if (!RunCloneRead(owner, serialLink, documents.workBuffer.image()))
        return;
    const RadioDocument received = documents.workBuffer;
    NewDocument(documents, windows);
    documents.currentDocument = received;
    documents.markModified();
    link::TakeChannelNamesFromAlphaTags(documents.currentDocument);
    DocumentToPanel(documents, windows);
    ShowBackupWarning(owner,
                      BackupFailure(settings, documents.currentDocument, BackupDirection::Read));
}

void SendDataToRadio(Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                     QWidget* owner) {
    documents.workBuffer = documents.currentDocument;
    if (!serialLink.isOpen() && RunPortSetup(settings, serialLink, owner) != 1)
        return;
    // Shown after the transfer: the radio is waiting for the image by then.
    QString warning;
    RunCloneWrite(documents, settings, serialLink, owner, documents.workBuffer.image(), [&] {
        warning = BackupFailure(settings, documents.workBuffer, BackupDirection::Write);
    });
    ShowBackupWarning(owner, warning);
}

void OpenBackup(Documents& documents, Settings& settings, const Windows& windows) {
    // Before the first backup the folder is made, so the dialog still opens where backups go.
    const QString folder = platform::BackupFolder(settings.profile);
    QDir().mkpath(folder);
    OpenDocument(documents, settings, windows, folder);
}

void VerifyRadio(const Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                 QWidget* owner) {
    if (serialLink.isOpen() || RunPortSetup(settings, serialLink, owner) == 1)
        radio::VerifyRadio(owner, serialLink, documents.currentDocument);
}

} // namespace zelmora::shell
