// The usual keys of the main window and the File menu's recently used files, on the real menu.

#include "platform/file_dialog.h"
#include "platform/help.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/recent_files.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace zelmora::shell::test {
namespace {

using platform::MessageAnswer;
using platform::MessageIcon;
namespace seam = platform::testing;

// Drives the real main window through its menu and keyboard to check which keys run the usual
// commands and how the File menu's recent files follow opening and saving. The helpers reach the
// window through the running app, so a test calls start() before using them. Files are opened by
// queueing the dialog's answer and then dispatching the command, while recent items are triggered
// through their own menu actions. Results are read back from the menu texts, the profile and the
// recorded dialogs and messages.
class UsualKeys : public ShellTest {
protected:
    void TearDown() override {
        // The F1 test leaves a help page showing, so help is closed before the base fixture takes
        // the rest down.
        platform::closeHelp();
        ShellTest::TearDown();
    }
    MainWindow& window() { return *app().windows.mainWindow(); }
    QMenu* fileMenu() {
        for (QAction* a : window().menuBar()->actions()) {
            if (a->text() == QStringLiteral("&File"))
                return a->menu();
        }
        return nullptr;
    }
    // The texts of the File menu's items, a separator as "-".
    QStringList fileMenuTexts() {
        QStringList texts;
        for (QAction* a : fileMenu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
    // The recent list and the current path hold the platform's separators, so expected paths are
    // converted the same way before comparing.
    QString native(const QString& name) { return QDir::toNativeSeparators(path(name)); }
    void open(const QString& file) {
        // The choice has to be queued before the command runs, because the command asks for the
        // file while it is being dispatched.
        seam::queueFileChoice(file);
        DispatchCommand(app(), command::kOpen);
    }
    // The index counts from 0, so index 1 is the item labelled "&2". A missing item fails the
    // assertion and ends this helper, not the calling test.
    void chooseRecent(int index) {
        QAction* item = window().commandAction(command::kRecentFile1 + index);
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

TEST_F(UsualKeys, TheUsualCommandsHaveThePlatformsStandardKeys) {
    start();
    const struct {
        int command;
        QKeySequence::StandardKey key;
        const char* otherwise; // where the platform has no key for it
    } cases[] = {
        {command::kNew, QKeySequence::New, "Ctrl+N"},
        {command::kOpen, QKeySequence::Open, "Ctrl+O"},
        {command::kSave, QKeySequence::Save, "Ctrl+S"},
        {command::kSaveAs, QKeySequence::SaveAs, "Ctrl+Shift+S"},
        {command::kPrint, QKeySequence::Print, "Ctrl+P"},
        {command::kExit, QKeySequence::Quit, "Ctrl+Q"},
        {command::kHelpContents, QKeySequence::HelpContents, "F1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherwise);
        QAction* action = window().commandAction(c.command);
        ASSERT_NE(action, nullptr);
        // A platform may bind several keys to one standard command, or none. The whole list must
        // match, and the table's own key is expected alone when the list is empty.
        const QList<QKeySequence> platform = QKeySequence::keyBindings(c.key);
        EXPECT_EQ(action->shortcuts(), platform.isEmpty()
                                           ? QList{QKeySequence(QString::fromLatin1(c.otherwise))}
                                           : platform);
#if !defined(Q_OS_MACOS)
        // The keys this platform (the test's, with Windows' key scheme) gives.
        EXPECT_EQ(action->shortcut().toString(), QString::fromLatin1(c.otherwise));
#endif
    }
}

TEST_F(UsualKeys, TheKeysRunTheirCommandsFromTheMainWindow) {
    start();
    window().show();
    // Qt delivers window shortcuts to the active window, so the key clicks below would do nothing
    // until activation has happened.
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));

    QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(seam::shownFileDialogs().size(), 1u); // cancelled: nothing queued
    EXPECT_EQ(seam::shownFileDialogs()[0].request.title, "Open Radio File");

    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The count is cumulative: the cancelled open dialog is still recorded at index 0, so the save
    // dialog is at index 1.
    ASSERT_EQ(seam::shownFileDialogs().size(), 2u);
    EXPECT_EQ(seam::shownFileDialogs()[1].request.title, "Save Radio File");

    QTest::keyClick(&window(), Qt::Key_F1);
    EXPECT_EQ(platform::currentHelpPage(), "contents.html");
}

TEST_F(UsualKeys, OpenedAndSavedFilesComeToTheTopOfTheFileMenuAndTheProfileKeepsFour) {
    const QStringList names = {"a.rdf", "b.rdf", "c.rdf", "d.rdf", "e.rdf"};
    for (const QString& name : names)
        writeRadioFile(name);
    start();
    EXPECT_EQ(window().commandAction(command::kRecentFile1), nullptr); // none yet
    for (const QString& name : names.mid(0, 3))
        open(path(name));
    // Opening a, b, c gives the order c, b, a; opening a again gives a, c, b.
    open(path("a.rdf")); // again: it moves up, it is not listed twice
    EXPECT_EQ(ReadRecentFiles(app().settings.profile),
              QStringList({native("a.rdf"), native("c.rdf"), native("b.rdf")}));
    // Skips the first six entries and takes the next six: a separator, the three files, a
    // separator and Exit.
    EXPECT_EQ(fileMenuTexts().mid(6, 6),
              QStringList({"-", "&1 " + native("a.rdf"), "&2 " + native("c.rdf"),
                           "&3 " + native("b.rdf"), "-", "E&xit"}));

    open(path("d.rdf"));
    // Opening d gives d, a, c, b. Saving as f puts f first and pushes b off the end, leaving f, d,
    // a, c.
    seam::queueFileChoice(path("f.rdf"));
    DispatchCommand(app(), command::kSaveAs);
    const QStringList four = {native("f.rdf"), native("d.rdf"), native("a.rdf"), native("c.rdf")};
    EXPECT_EQ(ReadRecentFiles(app().settings.profile), four);
    EXPECT_TRUE(profileText().contains("RecentFile4=" + native("c.rdf")));
}

TEST_F(UsualKeys, ARecentFileChosenIsOpenedAndOneThatHasGoneIsDroppedWithAMessage) {
    writeRadioFile("a.rdf");
    writeRadioFile("b.rdf");
    start();
    open(path("a.rdf"));
    open(path("b.rdf"));
    // Clears what opening the files may have recorded, so the message checks below see just what
    // choosing a recent item causes.
    ClearMessages();

    // The list is b, a here, so index 1 is a. Opening it moves it to the top and leaves b at index
    // 1 for the second choice.
    chooseRecent(1);
    EXPECT_EQ(app().documents.state.CurrentPath, native("a.rdf"));
    EXPECT_EQ(window().commandAction(command::kRecentFile1)->text(), "&1 " + native("a.rdf"));
    EXPECT_TRUE(Messages().empty());

    // Gone: said at once (no save-changes prompt first), the document stays, the item goes.
    ASSERT_TRUE(QFile::remove(path("b.rdf")));
    chooseRecent(1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              native("b.rdf") + "\nno longer exists. It has been taken off the list of recent "
                                "files.");
    EXPECT_EQ(Messages()[0].caption, "Zelmora");
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(app().documents.state.CurrentPath, native("a.rdf"));
    EXPECT_EQ(ReadRecentFiles(app().settings.profile), QStringList({native("a.rdf")}));
    // With b dropped a single entry remains, so the second item's action no longer exists.
    EXPECT_EQ(window().commandAction(command::kRecentFile1 + 1), nullptr);
}

} // namespace
} // namespace zelmora::shell::test
