// A channel changed the way a user changes it, and the same change through zelmora-cli: Memory
// View, select a line, Edit, type the frequency, OK, OK, Save As; then `zelmora-cli edit` on a
// new file. Both files must be the same bytes.
#include "channels/edit_memory_template.h"
#include "channels/memory_list_form.h"
#include "forms/form.h"
#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/rdf_file.h"
#include "platform/file_dialog.h"
#include "platform/form_window.h"
#include "shell/commands.h"
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>

namespace zelmora::shell::test {
namespace {

namespace seam = platform::testing;

constexpr int kChannelList = channels::list_id::kList;
constexpr int kEditButton = channels::list_id::kEdit;
constexpr int kListOk = channels::list_id::kOk;
// Counted from 0, so this line is channel 5 for ChannelAt and the other calls that count from 1,
// and index 4 for the name and comment.
constexpr int kLine = 4; // memory 1-05

class MemoryViewEndToEnd : public ShellTest {
protected:
    // The hook holds a reference to the test's form counter, so it must not outlive the test body.
    void TearDown() override {
        seam::setFormShownHook({});
        ShellTest::TearDown();
    }
};

TEST_F(MemoryViewEndToEnd, TheProgramAndTheCommandLineToolStoreTheSameBytes) {
    start();
    int forms = 0;
    // Called for the list first, and again for the edit dialog while the list's call is still
    // waiting in its click on Edit. The counter therefore reaches 2 before the list is closed.
    seam::setFormShownHook([&](forms::Form& form) {
        ++forms;
        QApplication::setActiveWindow(platform::windowOf(form));
        // The forms are told apart by a control number, which works as long as the edit dialog has
        // no control with the list's number.
        if (form.hasControl(kChannelList)) { // the channel list
            auto* list = qobject_cast<QListWidget*>(platform::controlWidget(form, kChannelList));
            ASSERT_NE(list, nullptr);
            // A row outside the visible part would put the click position outside the viewport, so
            // the row is brought into view first.
            list->scrollToItem(list->item(kLine));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(kLine)).center());
            ASSERT_EQ(form.selection(kChannelList), kLine);
            // Edit runs the edit dialog; this hook answers it from inside.
            QTest::mouseClick(platform::controlWidget(form, kEditButton), Qt::LeftButton);
            EXPECT_TRUE(form.itemText(kChannelList, kLine).contains(QStringLiteral("146.520")));
            QTest::mouseClick(platform::controlWidget(form, kListOk), Qt::LeftButton);
            return;
        }
        EXPECT_EQ(platform::windowOf(form)->windowTitle(), QStringLiteral("Edit Memory 1-05"));
        auto* rx = qobject_cast<QLineEdit*>(
            platform::controlWidget(form, channels::edit_id::kRxFrequency));
        ASSERT_NE(rx, nullptr);
        rx->selectAll();
        QTest::keyClicks(rx, "146.52");
        QTest::mouseClick(platform::controlWidget(form, forms::kIdOk), Qt::LeftButton);
    });
    ASSERT_TRUE(DispatchCommand(app(), command::kMemoryView));
    // The checks inside the hook count for nothing if it did not run, so the number of forms shown
    // is checked as well.
    EXPECT_EQ(forms, 2);
    EXPECT_TRUE(app().documents.state.Modified);

    const QString saved = path(QStringLiteral("program.rdf"));
    // Save As asks for the file while the command runs, so the choice is queued before it.
    seam::queueFileChoice(saved);
    ASSERT_TRUE(DispatchCommand(app(), command::kSaveAs));
    ASSERT_TRUE(QFile::exists(saved));

    // What the Parts say the record, bitmaps, name, comment and summary hold.
    RadioDocument document;
    CollectingMessageSink sink;
    ASSERT_TRUE(LoadRadioDataFile(sink, document, saved.toStdString()));
    // std::as_const selects read access to the document that was just loaded.
    const auto record = *ChannelAt(std::as_const(document), 5);
    EXPECT_EQ(record.rxFrequency(), 14652000);
    EXPECT_TRUE(record.programmed());
    EXPECT_EQ(record.offsetDirection(), kOffsetSimplex);
    EXPECT_EQ(record.shiftOrTx(), 60000); // the VHF band's remembered shift
    EXPECT_EQ(record.toneIndex(), 8);     // 88.5 Hz
    EXPECT_TRUE(IsChannelInUse(document, 5));
    EXPECT_FALSE(IsChannelSkipped(document, 5));
    EXPECT_EQ(document.channelName(4), "");
    EXPECT_EQ(document.channelComment(4), "");
    // The valid bit is masked out, so other bits in the same summary byte may have any value.
    EXPECT_EQ(document.u8(SummaryOffset(5)) & sum::kValid, sum::kValid);
    // The summary has its own copy of the frequency, which must agree with the one in the record.
    EXPECT_EQ(document.u32(SummaryOffset(5) + sum::kRxFrequency), 14652000u);

    const QString cli = path(QStringLiteral("cli.rdf"));
    QProcess tool;
    // The new file has to be complete before `edit` opens it, and a QProcess can be started again
    // only when its last run has ended.
    tool.start(QStringLiteral(ZELMORA_CLI_PATH), {QStringLiteral("new"), cli});
    ASSERT_TRUE(tool.waitForFinished(30000));
    tool.start(QStringLiteral(ZELMORA_CLI_PATH),
               {QStringLiteral("edit"), cli, QStringLiteral("1-05"), QStringLiteral("--rx"),
                QStringLiteral("146.52")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    // Finishing in time says nothing about success, so the exit code is checked too, with the
    // tool's error output as the message.
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // Comparing whole files also covers the bytes that the field checks above do not look at.
    EXPECT_EQ(ReadBytes(cli), ReadBytes(saved));
}

} // namespace
} // namespace zelmora::shell::test
