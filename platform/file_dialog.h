#pragma once
// The open and save file dialogs, with a test seam like the message boxes'.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace zelmora::platform {

struct FileDialogRequest {
    QString title;
    QStringList filters; // e.g. "Radio Files (*.rdf)", "All files (*.*)"; the first is selected;
                         // "*.*" matches every file, also one without a dot
    QString initialDirectory;      // empty: the current directory
    QString initialName;           // file name proposed in the name box
    QString defaultSuffix;         // without the dot, e.g. "rdf"
    bool fileMustExist = false;    // open dialogs
    bool confirmOverwrite = false; // save dialogs
};

// The chosen full path (in the platform's separators), or nothing when the user cancelled.
// The dialogs are Qt's own, the same on every platform.
std::optional<QString> getOpenFileName(QWidget* owner, const FileDialogRequest& request);
std::optional<QString> getSaveFileName(QWidget* owner, const FileDialogRequest& request);

namespace testing {

struct ShownFileDialog {
    bool save;
    FileDialogRequest request;
    QWidget* owner;
};

// From the first call on, file dialogs are not shown: each takes the next queued choice
// (nothing = Cancel); with none queued it is cancelled.
void queueFileChoice(std::optional<QString> path);
void scriptFileDialogs(bool on); // off: real dialogs again
const std::vector<ShownFileDialog>& shownFileDialogs();
void clearShownFileDialogs(); // also drops choices not used yet

} // namespace testing
} // namespace zelmora::platform
