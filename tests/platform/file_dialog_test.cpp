// File dialogs: the scripted choices, and what the real dialog is given.
#include "platform/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// Checks the open and save file dialogs in two ways: with queued answers, and with the real
// QFileDialog inspected while it is up. The queued test reads back the recorded requests after its
// calls. The other tests turn scripting off, then start a zero-delay timer before the blocking
// call, so that its callback runs in the dialog's own event loop, reads the dialog and closes it.
// The record of shown dialogs is shared between tests, so each test clears it at its end.
FileDialogRequest radioFiles() {
    FileDialogRequest r;
    r.title = QStringLiteral("Open");
    r.filters = {QStringLiteral("Radio Files (*.rdf)"), QStringLiteral("All files (*.*)")};
    r.defaultSuffix = QStringLiteral("rdf");
    return r;
}

TEST(FileDialogSeam, QueuedChoicesAnswerInTurnThenCancel) {
    // Starts with an empty record, because the size and the indexes checked below count from the
    // first call here.
    testing::clearShownFileDialogs();
    testing::queueFileChoice(QStringLiteral("/data/radio one.rdf"));
    // An empty optional queues a cancel, which the caller receives as nullopt.
    testing::queueFileChoice(std::nullopt);
    FileDialogRequest save = radioFiles();
    save.confirmOverwrite = true;
    EXPECT_EQ(getOpenFileName(nullptr, radioFiles()), QStringLiteral("/data/radio one.rdf"));
    EXPECT_EQ(getSaveFileName(nullptr, save), std::nullopt);
    EXPECT_EQ(getOpenFileName(nullptr, radioFiles()), std::nullopt); // none left: cancelled
    const auto& shown = testing::shownFileDialogs();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0].save);
    EXPECT_TRUE(shown[1].save);
    EXPECT_TRUE(shown[1].request.confirmOverwrite);
    EXPECT_EQ(shown[0].request.filters, radioFiles().filters);
    testing::clearShownFileDialogs();
}

TEST(FileDialog, TheRealDialogGetsTheFiltersFolderAndSuffixAsked) {
    testing::scriptFileDialogs(false);
    QTemporaryDir dir;
    FileDialogRequest request = radioFiles();
    request.title = QStringLiteral("Save Radio File");
    request.initialDirectory = dir.path();
    request.initialName = QStringLiteral("NONAME.RDF");
    request.confirmOverwrite = true;

    QString title;
    QStringList filters;
    QString directory;
    QString suffix;
    // Starts as false, so the check below fails if the callback never gets to read the option.
    bool confirms = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        directory = dialog->directory().absolutePath();
        suffix = dialog->defaultSuffix();
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // The name is given without a suffix; the default suffix turns it into "my radio.rdf" in
        // the result.
        dialog->selectFile(QStringLiteral("my radio"));
        // QFileDialog declares accept as protected, so it is invoked by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto chosen = getSaveFileName(nullptr, request);
    EXPECT_EQ(title, QStringLiteral("Save Radio File"));
    // The requested "*.*" reaches Qt as "*", since a Qt pattern with a dot would leave out names
    // that have none.
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Radio Files (*.rdf)"),
                                    QStringLiteral("All files (*)")}));
    EXPECT_EQ(directory, QDir(dir.path()).absolutePath());
    EXPECT_EQ(suffix, QStringLiteral("rdf"));
    EXPECT_TRUE(confirms);
    EXPECT_EQ(chosen,
              QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("my radio.rdf"))));
    testing::clearShownFileDialogs();
}

// Every column of the file list shows its whole text ("7.45 KiB", the date), not "7.4…iB".
TEST(FileDialog, TheFileListShowsEachColumnWhole) {
    testing::scriptFileDialogs(false);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("club repeaters.rdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 7624 bytes are 7.445 KiB, which gives a size text with two decimals, wide enough to show a
    // column that is too narrow.
    file.write(QByteArray(7624, '\0'));
    file.close();
    FileDialogRequest request = radioFiles();
    request.initialDirectory = dir.path();

    QStringList cut;
    int rows = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The lookup uses the object name of the detailed list in Qt's own dialog, so it needs
        // that dialog and not a native one.
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        // The folder is read in the background: wait for its line.
        QTRY_VERIFY_WITH_TIMEOUT(tree->model()->rowCount(tree->rootIndex()) > 0, 5000);
        // Lets events still pending after the row arrived, such as layout work, run before the
        // widths are measured.
        QApplication::processEvents();
        rows = tree->model()->rowCount(tree->rootIndex());
        for (int column = 0; column < tree->header()->count(); ++column) {
            if (tree->isColumnHidden(column)) {
                continue;
            }
            // The folder holds one file, so row 0 is enough to judge each visible column.
            const QModelIndex index = tree->model()->index(0, column, tree->rootIndex());
            const QString text = index.data().toString();
            const int room = tree->columnWidth(column);
            const int needed = tree->sizeHintForIndex(index).width();
            if (needed > room) {
                // Records the text with both widths, so a failure names the columns and how much
                // room they lack.
                cut << QStringLiteral("%1 (%2 > %3)").arg(text).arg(needed).arg(room);
            }
        }
        QMetaObject::invokeMethod(dialog, "reject");
    });
    getOpenFileName(nullptr, request);
    // Without this check an empty list of cut texts would also pass when the callback stopped
    // early and measured nothing.
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
    testing::clearShownFileDialogs();
}

} // namespace
} // namespace zelmora::platform
