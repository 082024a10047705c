// Import channels and Export channels from the menu, on the offscreen platform: the file
// dialogs and the boxes answered through their seams, real files on disk.

#include "model/channel_numbering.h"
#include "platform/file_dialog.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace zelmora::shell::test {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
namespace seam = platform::testing;

class ChannelExchangeTest : public ShellTest {
protected:
    void trigger(int command) {
        QAction* action = app().windows.mainWindow()->commandAction(command);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    void writeCsv(const QString& file, const QByteArray& text) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
};

TEST_F(ChannelExchangeTest, TheItemsFollowMergeInItsMenu) {
    start();
    MainWindow& window = *app().windows.mainWindow();
    const auto* menu = qobject_cast<QMenu*>(window.commandAction(command::kMerge)->parent());
    ASSERT_NE(menu, nullptr);
    const auto items = menu->actions();
    const int merge = items.indexOf(window.commandAction(command::kMerge));
    ASSERT_GE(merge, 0);
    ASSERT_GT(items.size(), merge + 2);
    EXPECT_EQ(items[merge + 1]->text(), "&Import channels...");
    EXPECT_EQ(items[merge + 2]->text(), "E&xport channels...");
}

TEST_F(ChannelExchangeTest, ExportWritesTheChosenFileAndLeavesTheDocumentUnmodified) {
    start();
    const QString file = path(QStringLiteral("channels.csv"));
    seam::queueFileChoice(file);
    trigger(command::kExportChannels);
    ASSERT_EQ(seam::shownFileDialogs().size(), 1u);
    EXPECT_TRUE(seam::shownFileDialogs()[0].save);
    EXPECT_TRUE(ReadBytes(file).startsWith("Location,Name,Frequency,"));
    EXPECT_FALSE(app().documents.state.Modified);
}

TEST_F(ChannelExchangeTest, ImportListsRefusedRowsAndIsOneChangeMarkedModified) {
    start();
    const QString file = path(QStringLiteral("in.csv"));
    writeCsv(file, "Location,Name,Frequency,Duplex,Mode\r\n"
                   "6,Simplx,146.52,,FM\r\n"
                   "7,,146.52,off,FM\r\n");
    const RadioDocument before = app().documents.currentDocument;

    seam::queueFileChoice(file);
    seam::queueMessageAnswer(MessageAnswer::No);
    trigger(command::kImportChannels);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(Messages()[0].text.contains("row 3, Duplex: the radio has no transmit inhibit"));
    EXPECT_TRUE(Messages()[0].text.contains("warning: row 2, Name:"));
    EXPECT_EQ(app().documents.currentDocument, before);
    EXPECT_FALSE(app().documents.state.Modified);

    ClearMessages();
    seam::queueFileChoice(file);
    seam::queueMessageAnswer(MessageAnswer::Yes);
    trigger(command::kImportChannels);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].icon, MessageIcon::Information);
    EXPECT_TRUE(Messages()[1].text.startsWith("1 channel(s) imported."));
    EXPECT_TRUE(Messages()[1].text.contains("refused: row 3, Duplex:"));
    EXPECT_TRUE(app().documents.state.Modified);
    EXPECT_EQ(ChannelAt(app().documents.currentDocument, 6)->rxFrequency(), 14652000);
    EXPECT_EQ(app().documents.currentDocument.channelName(5), "Simpl");
    EXPECT_FALSE(ChannelAt(app().documents.currentDocument, 7)->programmed());
}

} // namespace
} // namespace zelmora::shell::test
