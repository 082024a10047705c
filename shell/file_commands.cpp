#include "shell/file_commands.h"

#include "model/backup_files.h"
#include "model/channel_summary.h"
#include "model/new_document.h"
#include "model/rdf_file.h"
#include "platform/backup_folder.h"
#include "platform/file_dialog.h"
#include "platform/fs_path.h"
#include "platform/message_box.h"
#include "session/documents.h"
#include "shell/command_line.h"
#include "shell/file_name_rules.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "shell/recent_files.h"
#include "shell/settings.h"
#include "shell/windows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zelmora::shell {
namespace {

const QString kCaption = QStringLiteral("Zelmora");

QStringList RadioFileFilters() {
    return {QStringLiteral("Radio Files (*.rdf)"), QStringLiteral("All files (*.*)")};
}

QString DirectoryOf(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// The current document is now the file at `path`, just loaded or saved.
void TakeFileName(DocumentState& state, const QString& path) {
    state.CurrentPath = QDir::toNativeSeparators(path);
    state.CurrentFileName = QFileInfo(path).fileName();
    state.Modified = false;
    state.Untitled = false;
}

// What the file holds now, as a hash; empty when it cannot be read (gone, say).
QByteArray FileFingerprint(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Another program changed the file since it was opened or last saved here. A file that has gone
// meanwhile is not asked about: saving makes it again.
bool ChangedOnDisk(const DocumentState& state) {
    if (state.DiskFingerprint.isEmpty()) {
        return false;
    }
    const QByteArray now = FileFingerprint(QDir::fromNativeSeparators(state.CurrentPath));
    return !now.isEmpty() && now != state.DiskFingerprint;
}

enum class ChangedFileChoice { Overwrite, SaveAs, Cancel };

ChangedFileChoice AskAboutChangedFile(const DocumentState& state, QWidget* owner) {
    const QString text =
        QStringLiteral("%1 has been changed by another program since it was opened or last "
                       "saved.\nOverwrite those changes with this document?")
            .arg(state.CurrentFileName);
    switch (platform::showMessage(owner, text, kCaption, platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNoCancel, QString(),
                                  {QStringLiteral("Overwrite"), QStringLiteral("Save As...")})) {
    case platform::MessageAnswer::Yes:
        return ChangedFileChoice::Overwrite;
    case platform::MessageAnswer::No:
        return ChangedFileChoice::SaveAs;
    default:
        return ChangedFileChoice::Cancel;
    }
}

// Writes the current document as a save does, with the channel summaries made from the image;
// only once the file is written does the document take them, so a save that is cancelled or
// fails leaves it as it was (no change to undo, no star).
bool WriteCurrentDocument(Documents& documents, QWidget* owner, const QString& path) {
    RadioDocument saved = documents.currentDocument;
    BuildChannelSummaries(saved);
    platform::MessageBoxSink sink(owner);
    if (!WriteRadioDataFile(sink, saved, platform::ToFsPath(path)))
        return false;
    documents.currentDocument = saved;
    documents.state.DiskFingerprint = FileFingerprint(path);
    return true;
}

// The folder as the file system names it, so that a link or a relative name still matches.
QString FolderName(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A backup the program made (named as one, in the backup folder). Save asks for a name of the
// user's own for it rather than write the changes over the image kept, which pruning may delete.
bool IsKeptBackup(const Settings& settings, const QString& path) {
    const QFileInfo file(QDir::fromNativeSeparators(path));
    return ParseBackupFileName(file.fileName().toStdString()).has_value() &&
           SameDirectoryName(FolderName(file.absolutePath()),
                             FolderName(platform::BackupFolder(settings.profile)));
}

void ShowRecentFiles(const Settings& settings, const Windows& windows) {
    if (MainWindow* window = windows.mainWindow())
        window->showRecentFiles(ReadRecentFiles(settings.profile));
}

// A file opened or saved under a new name comes to the top of the File menu's list.
void TakeRecentFile(Settings& settings, const Windows& windows, const QString& path) {
    AddRecentFile(settings.profile, path);
    ShowRecentFiles(settings, windows);
}

bool LoadIntoWorkBuffer(Documents& documents, QWidget* owner, const QString& path) {
    platform::MessageBoxSink sink(owner);
    return LoadRadioDataFile(sink, documents.workBuffer, platform::ToFsPath(path));
}

// Loads through the work buffer, so a file that fails leaves the document, its name and its
// flags as they were.
void OpenIntoCurrentDocument(Documents& documents, Settings& settings, const Windows& windows,
                             const QString& path) {
    if (!LoadIntoWorkBuffer(documents, windows.ownerWindow(), path))
        return;
    documents.currentDocument = documents.workBuffer;
    TakeFileName(documents.state, path);
    documents.state.DiskFingerprint = FileFingerprint(path);
    documents.startHistory();
    UpdateTitle(documents, windows);
    RememberDataDir(documents, settings, DirectoryOf(path));
    TakeRecentFile(settings, windows, path);
}

} // namespace

void NewDocument(Documents& documents, const Windows& windows) {
    MakeNewDocument(documents.currentDocument);
    DocumentState& state = documents.state;
    state.CurrentFileName = QString::fromLatin1(kNewDocumentName);
    state.CurrentPath =
        QDir::toNativeSeparators(state.DataDirectory + u'/' + QLatin1String(kNewDocumentName));
    state.Modified = false;
    state.Untitled = true;
    state.DiskFingerprint.clear();
    documents.startHistory();
    UpdateTitle(documents, windows);
}

bool ConfirmSaveChanges(Documents& documents, Settings& settings, const Windows& windows) {
    PanelToDocument(documents, windows);
    if (!documents.state.Modified)
        return true;
    const QString text = QStringLiteral("%1 has been changed.\nSave file before closing?")
                             .arg(documents.state.CurrentFileName);
    switch (platform::showMessage(windows.ownerWindow(), text, kCaption,
                                  platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNoCancel)) {
    case platform::MessageAnswer::Yes:
        return SaveDocument(documents, settings, windows);
    case platform::MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void OpenDocument(Documents& documents, Settings& settings, const Windows& windows,
                  const QString& directory) {
    if (!ConfirmSaveChanges(documents, settings, windows))
        return;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open Radio File");
    request.filters = RadioFileFilters();
    request.initialDirectory = directory.isEmpty() ? documents.state.DataDirectory : directory;
    request.defaultSuffix = QStringLiteral("rdf");
    request.fileMustExist = true;
    const std::optional<QString> path = platform::getOpenFileName(windows.ownerWindow(), request);
    if (!path)
        return;
    documents.state.LastDialogFileName = QFileInfo(*path).fileName();
    OpenIntoCurrentDocument(documents, settings, windows, *path);
}

void OpenCommandLineFile(Documents& documents, Settings& settings, const Windows& windows) {
    const std::optional<QString> path =
        CommandLineFilePath(settings.commandLineFile, QDir::currentPath());
    if (path)
        OpenIntoCurrentDocument(documents, settings, windows, *path);
}

void OpenHandedOverFile(Documents& documents, Settings& settings, const Windows& windows,
                        const QString& path) {
    if (!ConfirmSaveChanges(documents, settings, windows))
        return;
    OpenIntoCurrentDocument(documents, settings, windows, path);
}

void OpenRecentFile(Documents& documents, Settings& settings, const Windows& windows, int index) {
    const QStringList files = ReadRecentFiles(settings.profile);
    if (index < 0 || index >= files.size())
        return;
    const QString path = files[index];
    if (!QFileInfo(QDir::fromNativeSeparators(path)).isFile()) {
        // Said before the save-changes prompt: there is nothing to open.
        RemoveRecentFile(settings.profile, path);
        ShowRecentFiles(settings, windows);
        platform::showMessage(
            windows.ownerWindow(),
            QStringLiteral("%1\nno longer exists. It has been taken off the list of recent files.")
                .arg(path),
            kCaption, platform::MessageIcon::Information, platform::MessageButtons::Ok);
        return;
    }
    if (!ConfirmSaveChanges(documents, settings, windows))
        return;
    documents.state.LastDialogFileName = QFileInfo(path).fileName();
    OpenIntoCurrentDocument(documents, settings, windows, path);
}

bool SaveDocument(Documents& documents, Settings& settings, const Windows& windows) {
    PanelToDocument(documents, windows);
    if (documents.state.Untitled || IsKeptBackup(settings, documents.state.CurrentPath))
        return SaveDocumentAs(documents, settings, windows);
    if (ChangedOnDisk(documents.state)) {
        switch (AskAboutChangedFile(documents.state, windows.ownerWindow())) {
        case ChangedFileChoice::Overwrite:
            break;
        case ChangedFileChoice::SaveAs:
            return SaveDocumentAs(documents, settings, windows);
        case ChangedFileChoice::Cancel:
            return false;
        }
    }
    if (!WriteCurrentDocument(documents, windows.ownerWindow(), documents.state.CurrentPath))
        return false;
    documents.markSaved();
    documents.state.Untitled = false;
    ShowTitle(documents, windows);
    return true;
}

bool SaveDocumentAs(Documents& documents, Settings& settings, const Windows& windows) {
    PanelToDocument(documents, windows);
    DocumentState& state = documents.state;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Save Radio File");
    request.filters = RadioFileFilters();
    request.initialDirectory = state.DataDirectory;
    // A titled document proposes its own name; a new one the name last chosen in a dialog.
    request.initialName = state.Untitled ? state.LastDialogFileName : state.CurrentFileName;
    request.defaultSuffix = QStringLiteral("rdf");
    request.confirmOverwrite = true;
    const std::optional<QString> path = platform::getSaveFileName(windows.ownerWindow(), request);
    if (!path)
        return false;
    state.LastDialogFileName = QFileInfo(*path).fileName();
    if (!WriteCurrentDocument(documents, windows.ownerWindow(), *path))
        return false;
    TakeFileName(state, *path);
    documents.markSaved();
    UpdateTitle(documents, windows);
    RememberDataDir(documents, settings, DirectoryOf(*path));
    TakeRecentFile(settings, windows, *path);
    return true;
}

void UpdateTitle(const Documents& documents, const Windows& windows) {
    DocumentToPanel(documents, windows);
    ShowTitle(documents, windows);
}

void ShowTitle(const Documents& documents, const Windows& windows) {
    // A star after the name while there are changes not saved.
    if (MainWindow* window = windows.mainWindow())
        window->setWindowTitle(kCaption + QStringLiteral(" - ") + documents.state.CurrentFileName +
                               (documents.state.Modified ? QStringLiteral("*") : QString()));
}

void RememberDataDir(Documents& documents, Settings& settings, const QString& directory) {
    if (!SameDirectoryName(directory, documents.state.DataDirectory))
        settings.profile.write(QStringLiteral("DataDir"), directory);
    documents.state.DataDirectory = directory;
}

} // namespace zelmora::shell
