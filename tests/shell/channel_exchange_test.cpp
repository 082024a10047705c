// Import channels and Export channels from the menu, on the offscreen platform: the file
// dialogs and the boxes answered through their seams, real files on disk.

#include "channels/export_channels_form.h"
#include "channels/import_channels_form.h"
#include "model/channel_numbering.h"
#include "platform/file_dialog.h"
#include "platform/form_window.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace zelmora::shell::test {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
namespace seam = platform::testing;

// The tests prepare every answer before triggering a command: the form-shown hook works the
// program's own window, and the queue supplies the file dialog's choice. The hook stays set until
// it is replaced, so the tests clear it with {} after use.
class ChannelExchangeTest : public ShellTest {
protected:
    void trigger(int command) {
        QAction* action = app().windows.mainWindow()->commandAction(command);
        // Leaves only this helper when the command has no action, which keeps the null pointer
        // from being used.
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    void writeCsv(const QString& file, const QByteArray& text) {
        QFile out(file);
        // Opened without the Text flag, so the \r\n in the test data reaches the disk unchanged on
        // each platform. The file is closed when `out` goes out of scope, before the command reads
        // it.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
};

TEST_F(ChannelExchangeTest, TheItemsFollowMergeInItsMenu) {
    start();
    MainWindow& window = *app().windows.mainWindow();
    // The menu is found as the parent of the Merge action; the cast gives null if that parent is
    // something other than a menu.
    const auto* menu = qobject_cast<QMenu*>(window.commandAction(command::kMerge)->parent());
    ASSERT_NE(menu, nullptr);
    const auto items = menu->actions();
    const int merge = items.indexOf(window.commandAction(command::kMerge));
    ASSERT_GE(merge, 0);
    // indexOf gives -1 for an action not in the list, and two more entries must follow Merge
    // before they can be indexed.
    ASSERT_GT(items.size(), merge + 2);
    EXPECT_EQ(items[merge + 1]->text(), "&Import channels...");
    EXPECT_EQ(items[merge + 2]->text(), "E&xport channels...");
}

TEST_F(ChannelExchangeTest, ExportWritesTheChosenFileAndLeavesTheDocumentUnmodified) {
    start();
    const QString file = path(QStringLiteral("channels.csv"));
    seam::setFormShownHook([](forms::Form& form) {
        QTest::mouseClick(platform::controlWidget(form, forms::kIdOk), Qt::LeftButton);
    });
    seam::queueFileChoice(file);
    trigger(command::kExportChannels);
    seam::setFormShownHook({});
    ASSERT_EQ(seam::shownFileDialogs().size(), 1u);
    EXPECT_TRUE(seam::shownFileDialogs()[0].save);
    EXPECT_TRUE(ReadBytes(file).startsWith("Location,Name,Frequency,"));
    // Exporting only reads the document, so it must not leave it marked as changed.
    EXPECT_FALSE(app().documents.state.Modified);
}

TEST_F(ChannelExchangeTest, TheExportsBoxWritesTheExtendedCommentAndCancelWritesNothing) {
    start();
    const QString file = path(QStringLiteral("extended.csv"));
    seam::setFormShownHook([](forms::Form& form) {
        QWidget* box = platform::controlWidget(form, channels::export_id::kExtended);
        box->setFocus();
        // Space toggles the box once, so the extended comment expected below also shows that the
        // box starts without a tick.
        QTest::keyClick(box, Qt::Key_Space);
        QTest::mouseClick(platform::controlWidget(form, forms::kIdOk), Qt::LeftButton);
    });
    seam::queueFileChoice(file);
    trigger(command::kExportChannels);
    EXPECT_TRUE(ReadBytes(file).contains("[paging=none page-code=000 alpha-enable="));

    seam::setFormShownHook([](forms::Form& form) {
        QTest::mouseClick(platform::controlWidget(form, forms::kIdCancel), Qt::LeftButton);
    });
    // The list of dialogs still holds the one from the first export, so the count is compared with
    // its value before the second. No file is queued this time, as Cancel must end the command
    // before a file is asked for.
    const std::size_t dialogs = seam::shownFileDialogs().size();
    trigger(command::kExportChannels);
    seam::setFormShownHook({});
    EXPECT_EQ(seam::shownFileDialogs().size(), dialogs);
}

TEST_F(ChannelExchangeTest, TheImportWindowListsEveryRowAndImportsTheTickedOnesAsOneStep) {
    start();
    const QString file = path(QStringLiteral("in.csv"));
    // The second row, with duplex "off", is the one expected to start without a tick. The
    // locations 0 and 99 do not decide where rows go: the ticked rows fill the memories in turn
    // from the starting one.
    writeCsv(file, "Location,Name,Frequency,Duplex,Mode\r\n"
                   "0,Simplx,146.52,,FM\r\n"
                   "1,,146.52,off,FM\r\n"
                   "99,Rpt,147.00,,FM\r\n");
    // A copy of the whole document, for the comparison after the undo.
    const RadioDocument before = app().documents.currentDocument;

    // Filled in while the import window is open and checked after trigger() has returned.
    struct Seen {
        bool resizable = false;
        int rows = 0;
        std::vector<bool> checked;
        QString rowRead;     // what a screen reader reads for the first row
        QString thirdBefore; // the third row's line before and after the first lost its tick
        QString thirdAfter;
        QString startRead; // the first memory's field: its name and value
        QSize grown;
        QPoint buttonMoved;
    } seen;
    seam::setFormShownHook([&](forms::Form& form) {
        QWidget* window = platform::windowOf(form);
        // A window of fixed size has equal minimum and maximum sizes.
        seen.resizable = window->minimumSize() != window->maximumSize();
        {
            // Made larger, the list takes the room and the buttons keep to the corner.
            QWidget* rowsWidget = platform::controlWidget(form, channels::import_id::kRows);
            QWidget* import = platform::controlWidget(form, forms::kIdOk);
            const QSize list = rowsWidget->size();
            const QPoint button = import->pos();
            // The sizes and positions are taken just before this. Growing the window by 200 by 100
            // must enlarge the list by as much and move the button by the same distance.
            window->resize(window->size() + QSize(200, 100));
            seen.grown = rowsWidget->size() - list;
            seen.buttonMoved = import->pos() - button;
        }
        auto* list =
            qobject_cast<QListWidget*>(platform::controlWidget(form, channels::import_id::kRows));
        ASSERT_NE(list, nullptr);
        seen.rows = list->count();
        for (int i = 0; i < list->count(); ++i) {
            seen.checked.push_back(list->item(i)->checkState() == Qt::Checked);
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(a, nullptr);
        ASSERT_GT(a->childCount(), 0);
        // In the accessibility tree the rows are children of the list, and the name is the text
        // announced for a row.
        seen.rowRead = a->child(0)->text(QAccessible::Name);
        seen.thirdBefore = list->item(2)->text();
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(
            platform::controlWidget(form, channels::import_id::kStartMemory));
        seen.startRead = start->text(QAccessible::Name) + u'=' + start->text(QAccessible::Value);
        // From the keyboard: the first row loses its tick, so the third takes memory 1.
        QApplication::setActiveWindow(window);
        list->setFocus();
        // Space acts on the current row, so the first has to be made current before the key is
        // sent.
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Space);
        // Read before the click that closes the window. With the first row out, the third moves up
        // from memory 2 to memory 1.
        seen.thirdAfter = list->item(2)->text();
        QTest::mouseClick(platform::controlWidget(form, forms::kIdOk), Qt::LeftButton);
    });
    seam::queueFileChoice(file);
    trigger(command::kImportChannels);
    seam::setFormShownHook({});

    EXPECT_TRUE(seen.resizable);
    EXPECT_EQ(seen.grown, QSize(200, 100));
    EXPECT_EQ(seen.buttonMoved, QPoint(200, 100));
    EXPECT_EQ(seen.rows, 3);
    EXPECT_EQ(seen.startRead, "from memory=1");
    EXPECT_EQ(seen.checked, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(seen.rowRead.contains(QStringLiteral("line 2"))) << seen.rowRead.toStdString();
    EXPECT_TRUE(seen.rowRead.contains(QStringLiteral("memory 1 (1-01)")))
        << seen.rowRead.toStdString();
    EXPECT_TRUE(seen.thirdBefore.contains(QStringLiteral("memory 2 (1-02)")))
        << seen.thirdBefore.toStdString();
    EXPECT_TRUE(seen.thirdAfter.contains(QStringLiteral("memory 1 (1-01)")))
        << seen.thirdAfter.toStdString();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(app().documents.state.Modified);
    // 147.00 MHz is held in units of 10 Hz, which gives 14700000.
    EXPECT_EQ(ChannelAt(app().documents.currentDocument, 1)->rxFrequency(), 14700000);
    // Names are indexed from zero while ChannelAt takes the memory number, so both lines look at
    // memory 1.
    EXPECT_EQ(app().documents.currentDocument.channelName(0), "Rpt");
    // Memory 2 was the third row's place before the tick was removed; nothing may be left there.
    EXPECT_FALSE(ChannelAt(app().documents.currentDocument, 2)->programmed());
    QAction* undo = app().windows.mainWindow()->commandAction(command::kUndo);
    EXPECT_EQ(undo->text(), "&Undo Import channels");
    undo->trigger();
    // A single undo has to take back the frequency and the name together, which is what makes the
    // import one step.
    EXPECT_EQ(app().documents.currentDocument, before);
}

TEST_F(ChannelExchangeTest, CancelInTheImportWindowChangesNothing) {
    start();
    const QString file = path(QStringLiteral("in.csv"));
    writeCsv(file, "Location,Frequency\r\n5,146.52\r\n");
    // Comparing whole documents also catches a change that was made without setting the Modified
    // flag.
    const RadioDocument before = app().documents.currentDocument;
    seam::setFormShownHook([](forms::Form& form) {
        QTest::mouseClick(platform::controlWidget(form, forms::kIdCancel), Qt::LeftButton);
    });
    seam::queueFileChoice(file);
    trigger(command::kImportChannels);
    seam::setFormShownHook({});
    EXPECT_EQ(app().documents.currentDocument, before);
    EXPECT_FALSE(app().documents.state.Modified);
}

} // namespace
} // namespace zelmora::shell::test
