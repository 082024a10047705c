/*
 * Asks for a path to open or save through Qt's own file dialog, or answers from a queue when
 * dialogs are scripted. Both public calls end in run(), which records the request first and then
 * either takes the next queued choice or sets up and executes a QFileDialog. The switch, the queue
 * and the record sit in one process-wide Seam, so they carry over from one dialog to the next
 * until changed or cleared.
 */
#include "platform/file_dialog.h"

#include "platform/focus_return.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <deque>

namespace zelmora::platform {
namespace {

// `scripted` stays on when the queue runs dry, so a further dialog is cancelled instead of shown.
struct Seam {
    bool scripted = false;
    std::deque<QString> choices; // a null string is Cancel
    std::vector<testing::ShownFileDialog> shown;
};

Seam& seam() {
    static Seam s;
    return s;
}

// "*.*" means every file on the original platform; here it would ask for a dot in the name.
QString qtFilter(const QString& filter) {
    // The last pair of parentheses holds the patterns, so a description may have its own. "Radio
    // Files (*.rdf;*.*)" comes out as "Radio Files (*.rdf *)".
    const auto open = filter.lastIndexOf(QLatin1Char('('));
    const auto close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) {
        return filter;
    }
    QStringList patterns =
        filter.mid(open + 1, close - open - 1)
            .split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
        }
    }
    return filter.left(open + 1) + patterns.join(QLatin1Char(' ')) + filter.mid(close);
}

// The list of files in detail shows each column's whole text ("295 bytes", a date): the name
// column takes what room is left, and the window starts wide enough for all of them.
void giveColumnsRoom(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    // Looked up by Qt's internal object name, which works only in the non-native dialog; without
    // it the dialog keeps its usual size.
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (tree == nullptr) {
        return;
    }
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would set column 0 back to its contents' width.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setMinimumSectionSize(header->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 4);
    const int name = header->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M')));
    int others = 0;
    for (int column = 1; column < header->count(); ++column) {
        others += header->sectionSizeHint(column) + 16;
    }
    // The places at the left as wide as their longest name.
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    int places = 160;
    if (sidebar != nullptr) {
        places = std::max(places, sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 24);
    }
    // Never below Qt's own hint. With a name column of 240, others of 300 and places of 160, the
    // width asked for is 740.
    dialog.resize(std::max(dialog.sizeHint().width(), name + others + places + 40),
                  std::max(dialog.sizeHint().height(), 420));
    if (splitter != nullptr && splitter->count() == 2) {
        splitter->setSizes({places, std::max(1, splitter->width() - places)});
    }
}

std::optional<QString> run(QWidget* owner, const FileDialogRequest& request, bool save) {
    Seam& s = seam();
    // Real dialogs are recorded as well as scripted ones, before the outcome is known.
    s.shown.push_back({save, request, owner});
    if (s.scripted) {
        if (s.choices.empty()) {
            return std::nullopt;
        }
        const QString choice = s.choices.front();
        s.choices.pop_front();
        if (choice.isNull()) {
            return std::nullopt;
        }
        return choice;
    }

    // Declared before the dialog, so it is destroyed after the dialog is gone.
    const FocusReturn focusReturn(owner);
    QFileDialog dialog(owner, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog takes a new name even when fileMustExist is set.
    dialog.setFileMode(!save && request.fileMustExist ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    // The option is a negative: it is off, and Qt asks before overwriting, only for a save with
    // confirmOverwrite.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.confirmOverwrite));
    QStringList filters;
    for (const QString& f : request.filters) {
        filters << qtFilter(f);
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
    }
    dialog.setDirectory(request.initialDirectory.isEmpty() ? QDir::currentPath()
                                                           : request.initialDirectory);
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    if (!request.initialName.isEmpty()) {
        dialog.selectFile(request.initialName);
    }
    giveColumnsRoom(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Qt gives forward slashes; a scripted choice is returned above exactly as it was queued.
    return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

} // namespace

std::optional<QString> getOpenFileName(QWidget* owner, const FileDialogRequest& request) {
    return run(owner, request, false);
}

std::optional<QString> getSaveFileName(QWidget* owner, const FileDialogRequest& request) {
    return run(owner, request, true);
}

namespace testing {

// Queueing nothing and then "a.rdf" cancels the first dialog, gives "a.rdf" to the second and
// cancels those after it.
void queueFileChoice(std::optional<QString> path) {
    seam().scripted = true;
    // An empty path chosen is kept apart from Cancel.
    seam().choices.push_back(path ? (path->isNull() ? QString(QLatin1String("")) : *path)
                                  : QString());
}

// This is the live record: a later dialog may move its entries, so don't hold a reference to one
// across a call.
const std::vector<ShownFileDialog>& shownFileDialogs() {
    return seam().shown;
}

void scriptFileDialogs(bool on) {
    // Choices still queued are kept and used once scripting is on again.
    seam().scripted = on;
}

// Leaves `scripted` as it is, so with scripting on the next dialog is cancelled until a choice is
// queued.
void clearShownFileDialogs() {
    seam().shown.clear();
    seam().choices.clear();
}

} // namespace testing
} // namespace zelmora::platform
