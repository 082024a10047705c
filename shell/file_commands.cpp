#include "shell/file_commands.h"

#include "model/channel_summary.h"
#include "model/new_document.h"
#include "model/rdf_file.h"
#include "platform/file_dialog.h"
#include "platform/fs_path.h"
#include "platform/message_box.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/file_name_rules.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "platform/message_box.h"

#include <QDir>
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
void TakeFileName(App& app, const QString& path) {
    app.document.CurrentPath = QDir::toNativeSeparators(path);
    app.document.CurrentFileName = QFileInfo(path).fileName();
    app.document.Modified = false;
    app.document.Untitled = false;
}

bool WriteCurrentDocument(App& app, const QString& path) {
    platform::MessageBoxSink sink(app.ownerWindow());
    return WriteRadioDataFile(sink, app.currentDocument, platform::ToFsPath(path));
}

bool LoadIntoWorkBuffer(App& app, const QString& path) {
    platform::MessageBoxSink sink(app.ownerWindow());
    return LoadRadioDataFile(sink, app.workBuffer, platform::ToFsPath(path));
}

// Loads through the work buffer, so a file that fails leaves the document, its name and its
// flags as they were.
void OpenIntoCurrentDocument(App& app, const QString& path) {
    if (!LoadIntoWorkBuffer(app, path))
        return;
    app.currentDocument = app.workBuffer;
    TakeFileName(app, path);
    UpdateTitle(app);
    RememberDataDir(app, DirectoryOf(path));
}

} // namespace

void NewDocument(App& app) {
    MakeNewDocument(app.currentDocument);
    app.document.CurrentFileName = QString::fromLatin1(kNewDocumentName);
    app.document.CurrentPath = QDir::toNativeSeparators(app.document.DataDirectory + u'/' +
                                                        QLatin1String(kNewDocumentName));
    app.document.Modified = false;
    app.document.Untitled = true;
    UpdateTitle(app);
}

bool ConfirmSaveChanges(App& app, QWidget* owner) {
    PanelToDocument(app);
    if (!app.document.Modified)
        return true;
    const QString text = QStringLiteral("%1 has been changed.\nSave file before closing?")
                             .arg(app.document.CurrentFileName);
    switch (platform::showMessage(owner, text, kCaption, platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNoCancel)) {
    case platform::MessageAnswer::Yes:
        return SaveDocument(app);
    case platform::MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void OpenDocument(App& app) {
    if (!ConfirmSaveChanges(app, app.ownerWindow()))
        return;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open Radio File");
    request.filters = RadioFileFilters();
    request.initialDirectory = app.document.DataDirectory;
    request.defaultSuffix = QStringLiteral("rdf");
    request.fileMustExist = true;
    const std::optional<QString> path = platform::getOpenFileName(app.ownerWindow(), request);
    if (!path)
        return;
    app.document.LastDialogFileName = QFileInfo(*path).fileName();
    OpenIntoCurrentDocument(app, *path);
}

void OpenCommandLineFile(App& app) {
    const std::optional<QString> path =
        CommandLineFilePath(app.commandLineFile, QDir::currentPath());
    if (path)
        OpenIntoCurrentDocument(app, *path);
}

bool SaveDocument(App& app) {
    PanelToDocument(app);
    if (app.document.Untitled)
        return SaveDocumentAs(app);
    BuildChannelSummaries(app.currentDocument);
    if (!WriteCurrentDocument(app, app.document.CurrentPath))
        return false;
    app.document.Modified = false;
    app.document.Untitled = false;
    return true;
}

bool SaveDocumentAs(App& app) {
    PanelToDocument(app);
    BuildChannelSummaries(app.currentDocument);
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Save Radio File");
    request.filters = RadioFileFilters();
    request.initialDirectory = app.document.DataDirectory;
    // A titled document proposes its own name; a new one the name last chosen in a dialog.
    request.initialName =
        app.document.Untitled ? app.document.LastDialogFileName : app.document.CurrentFileName;
    request.defaultSuffix = QStringLiteral("rdf");
    request.confirmOverwrite = true;
    const std::optional<QString> path = platform::getSaveFileName(app.ownerWindow(), request);
    if (!path)
        return false;
    app.document.LastDialogFileName = QFileInfo(*path).fileName();
    if (!WriteCurrentDocument(app, *path))
        return false;
    TakeFileName(app, *path);
    UpdateTitle(app);
    RememberDataDir(app, DirectoryOf(*path));
    return true;
}

void UpdateTitle(App& app) {
    DocumentToPanel(app);
    if (MainWindow* window = app.mainWindow())
        window->setWindowTitle(kCaption + QStringLiteral(" - ") + app.document.CurrentFileName);
}

void RememberDataDir(App& app, const QString& directory) {
    if (!SameDirectoryName(directory, app.document.DataDirectory))
        app.profile.write(QStringLiteral("DataDir"), directory);
    app.document.DataDirectory = directory;
}

} // namespace zelmora::shell
