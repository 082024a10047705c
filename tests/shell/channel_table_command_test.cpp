// Memory > Channel table... from the main window: the table opens beside it on the current
// document; its changes are steps of the main window's Edit menu, and the main window's undo
// shows in the table.

#include "channels/channel_table_cells.h"
#include "channels/channel_table_window.h"
#include "model/channel_numbering.h"
#include "platform/table_window.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

namespace zelmora::shell::test {
namespace {

class ChannelTableCommand : public ShellTest {
protected:
    void TearDown() override {
        delete channels::OpenChannelTable();
        ShellTest::TearDown();
    }
    platform::TableWindow* table() {
        return dynamic_cast<platform::TableWindow*>(channels::OpenChannelTable());
    }
};

TEST_F(ChannelTableCommand, OpensFromTheMemoryMenuWithCtrlT) {
    start();
    QAction* item = app().windows.mainWindow()->commandAction(command::kChannelTable);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Channel &table..."));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_EQ(qobject_cast<QMenu*>(item->parent())->title(), QStringLiteral("&Memory"));
    item->trigger();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->windowTitle(),
              QStringLiteral("Channel Table - ") + app().documents.state.CurrentFileName);
    EXPECT_TRUE(table()->isVisible());
}

// A change in the table is the main window's undo step; the main window's Undo shows in the
// table at once.
TEST_F(ChannelTableCommand, ItsChangesAreStepsOfTheMainWindowsEditMenu) {
    start();
    ASSERT_TRUE(DispatchCommand(app(), command::kChannelTable));
    platform::TableWindow* window = table();
    ASSERT_NE(window, nullptr);
    const RadioDocument before = app().documents.currentDocument;
    QApplication::setActiveWindow(window);
    window->view()->setFocus();
    window->view()->setCurrentIndex(
        window->view()->model()->index(0, static_cast<int>(channels::TableColumn::Name)));
    QTest::keyClick(window->view(), Qt::Key_F2);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("CALL"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(GetAlphaTag(app().documents.currentDocument, 1), "CALL ");
    EXPECT_TRUE(app().documents.state.Modified);
    QAction* undo = app().windows.mainWindow()->commandAction(command::kUndo);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Edit 1-01 Name"));
    EXPECT_TRUE(undo->isEnabled());

    // The table's own Undo names the same step.
    QAction* tableUndo = window->action(QStringLiteral("&Undo Edit 1-01 Name"));
    ASSERT_NE(tableUndo, nullptr);
    EXPECT_TRUE(tableUndo->isEnabled());

    undo->trigger();
    EXPECT_EQ(app().documents.currentDocument, before);
    window->pollNow();
    EXPECT_EQ(tableUndo->text(), undo->text());
    EXPECT_EQ(tableUndo->isEnabled(), undo->isEnabled());
    EXPECT_NE(window->action(QStringLiteral("&Redo Edit 1-01 Name")), nullptr);
    EXPECT_EQ(window->view()->model()->index(0, 8).data().toString(), QStringLiteral(" CH 1"));
    // Redo from the table's own keys.
    window->view()->setFocus();
    QTest::keyClick(window->view(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(GetAlphaTag(app().documents.currentDocument, 1), "CALL ");
}

} // namespace
} // namespace zelmora::shell::test
