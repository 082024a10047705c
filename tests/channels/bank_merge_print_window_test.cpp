// Bank allocation, merge and printing in their real windows on the offscreen platform: typed
// into and clicked as a user does, with the message boxes, file and print dialogs answered.
#include "channels/bank_allocation_form.h"
#include "channels/bank_merge_commands.h"
#include "channels/merge_form.h"
#include "channels/print_memories.h"
#include "channels/printing_form.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/new_document.h"
#include "model/rdf_file.h"
#include "platform/file_dialog.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "platform/print_dialog.h"
#include "session/documents.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zelmora::channels {
namespace {

namespace seam = platform::testing;

// Returns an empty string when the control is missing or is no label, so a wrong id fails the
// caller's comparison and does not crash the test.
QString LabelText(const forms::Form& form, int id) {
    auto* label = qobject_cast<QLabel*>(platform::controlWidget(form, id));
    return label ? label->text() : QString();
}

// Replaces a field's text through key events, as a user would. The fatal check on the field only
// leaves this function, so the calling test goes on after a wrong id.
void Type(const forms::Form& form, int id, const QString& text) {
    auto* field = qobject_cast<QLineEdit*>(platform::controlWidget(form, id));
    ASSERT_NE(field, nullptr) << id;
    // A widget gets the keyboard focus only in the active window, so the form's window is made
    // active first.
    QApplication::setActiveWindow(platform::windowOf(form));
    field->setFocus();
    // With everything selected, the first key replaces the old text; without this the digits would
    // be added to the number already there.
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Clicks the middle of the control with the left button. As in Type, a missing control ends this
// function but not the calling test.
void Click(const forms::Form& form, int id) {
    QWidget* control = platform::controlWidget(form, id);
    ASSERT_NE(control, nullptr) << id;
    QTest::mouseClick(control, Qt::LeftButton);
}

// Runs each command with its real windows while the message boxes, file dialogs and print dialogs
// are answered by script. A test queues its answers and sets the form hook before it calls the
// command, because the command returns only once its dialog is done. The hook therefore plays the
// user from inside that call.
class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        MakeNewDocument(documents_.currentDocument);
        seam::scriptMessages(true);
        seam::scriptFileDialogs(true);
        seam::scriptPrintDialogs(true);
    }
    void TearDown() override {
        // The hooks refer to local variables of the test that set them, so none may outlive it.
        seam::setFormShownHook({});
        // The records of shown boxes and dialogs are shared by all tests, and many checks expect
        // exactly one entry, so each test must leave them empty.
        seam::clearShownMessages();
        seam::clearShownFileDialogs();
        seam::clearShownPrintDialogs();
    }
    Documents documents_;
    QWidget owner_;
};

TEST_F(Windows, BankAllocationAdjustsThenStoresWhatTheUserTyped) {
    int shown = 0;
    seam::setFormShownHook([&](forms::Form& form) {
        ++shown;
        EXPECT_EQ(platform::windowOf(form)->windowTitle(),
                  QStringLiteral("FT-3000 Memory Bank Allocation"));
        Type(form, bank_id::kFirstBank, QStringLiteral("50"));
        Type(form, bank_id::kFirstBank + 1, QStringLiteral("30"));
        // The remaining banks are set to 0 explicitly, so the total is 80 whatever sizes the new
        // document came with.
        for (int bank = 2; bank < kBankCount; ++bank) {
            Type(form, bank_id::kFirstBank + bank, QStringLiteral("0"));
        }
        Click(form, forms::kIdOk);
        // Adjusted: the box is shown, the fields show the new values, the dialog stays.
        ASSERT_EQ(seam::shownMessages().size(), 1u);
        EXPECT_EQ(seam::shownMessages()[0].text, QStringLiteral("Total adjusted to 70 memories"));
        EXPECT_EQ(seam::shownMessages()[0].caption, QStringLiteral("Information"));
        EXPECT_EQ(seam::shownMessages()[0].owner, platform::windowOf(form));
        auto* second = qobject_cast<QLineEdit*>(platform::controlWidget(form, 102));
        // 50 and 30 are 10 over 70, and the 10 comes off the last bank in use.
        EXPECT_EQ(second->text(), QStringLiteral("20"));
        EXPECT_TRUE(form.isOpen());
        // The total is 70 now, so this second OK confirms and lets the command return.
        Click(form, forms::kIdOk);
    });
    DoBankAllocation(&owner_, documents_);
    // One form served both clicks; the adjustment did not close it and open another.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(documents_.state.Modified);
    EXPECT_EQ(LastBank(documents_.currentDocument), 1);
    EXPECT_EQ(BankSize(documents_.currentDocument, 0), 50);
    EXPECT_EQ(BankSize(documents_.currentDocument, 1), 20);
}

TEST_F(Windows, BankAllocationCancelKeepsTheDocument) {
    const RadioDocument before = documents_.currentDocument;
    seam::setFormShownHook([&](forms::Form& form) {
        Type(form, bank_id::kFirstBank, QStringLiteral("10"));
        // Escape goes to the window itself, which covers leaving by keyboard and not by the Cancel
        // button. The 10 typed before it must be lost.
        QTest::keyClick(platform::windowOf(form), Qt::Key_Escape);
    });
    DoBankAllocation(&owner_, documents_);
    EXPECT_FALSE(documents_.state.Modified);
    EXPECT_EQ(documents_.currentDocument, before);
}

// A second document of this radio with two programmed memories, saved to a file.
QString SourceFile(const QTemporaryDir& dir) {
    RadioDocument source;
    MakeNewDocument(source);
    for (int channel : {3, 4}) {
        // The record is a handle into the document: its setters write straight to the channel, so
        // nothing has to be stored back.
        MemoryChannel record = *ChannelAt(source, channel);
        // Frequencies are kept in units of 10 Hz, so 14652000 is 146.52 MHz and 44500000 is 445
        // MHz.
        record.setRxFrequency(channel == 3 ? 14652000 : 44500000);
        record.setProgrammed(true);
        SetChannelInUse(source, channel, true);
        // Comments are indexed from 0 and channels from 1, so the comment of channel 3 is at index
        // 2.
        source.setChannelComment(channel - 1, channel == 3 ? "club" : "other");
    }
    // Runs after the loop, when both channels have their final values.
    BuildChannelSummaries(source);
    const QString path = dir.filePath("source.rdf");
    CollectingMessageSink sink;
    EXPECT_TRUE(WriteRadioDataFile(sink, source, path.toStdString()));
    return path;
}

TEST_F(Windows, MergeCountsLiveAndMergesIntoTheDocument) {
    QTemporaryDir dir;
    // The file is written and queued before the command starts, because the command asks for its
    // source before the merge dialog appears.
    seam::queueFileChoice(SourceFile(dir));
    MergeSettings settings;
    seam::setFormShownHook([&](forms::Form& form) {
        EXPECT_EQ(LabelText(form, merge_id::kRadioType),
                  QStringLiteral("Radio Type: Yaesu FT-3000"));
        EXPECT_EQ(LabelText(form, merge_id::kAvailable), QStringLiteral("3")); // memory 1 too
        EXPECT_EQ(LabelText(form, merge_id::kSelected), QStringLiteral("3"));
        // The key is typed in capitals while the comment in the file reads "club", so matching
        // ignores case. Only one of the three memories has it, and the count falls from 3 to 1
        // while the dialog is still open.
        Type(form, merge_id::kCommentKey, QStringLiteral("CLUB"));
        Click(form, merge_id::kUseKey);
        EXPECT_EQ(LabelText(form, merge_id::kSelected), QStringLiteral("1"));
        Type(form, merge_id::kStartChannel, QStringLiteral("70"));
        Click(form, forms::kIdOk);
        ASSERT_EQ(seam::shownMessages().size(), 1u);
        EXPECT_EQ(seam::shownMessages()[0].text, QStringLiteral("Illegal Start Channel"));
        // The merge's boxes belong to the main window, not to the dialog.
        EXPECT_EQ(seam::shownMessages()[0].owner, &owner_);
        // After the refusal the dialog stays open with the focus on the faulty field, so a new
        // number and another OK are enough to go on.
        EXPECT_EQ(form.focusedControl(), merge_id::kStartChannel);
        Type(form, merge_id::kStartChannel, QStringLiteral("10"));
        Click(form, forms::kIdOk);
    });
    DoMergeMemories(&owner_, documents_, settings, dir.path());
    ASSERT_EQ(seam::shownFileDialogs().size(), 1u);
    EXPECT_EQ(seam::shownFileDialogs()[0].request.title, QStringLiteral("Radio File for Merge"));
    EXPECT_TRUE(documents_.state.Modified);
    // The selected memory was channel 3 in its file and arrives at the start channel, 10. Its
    // comment moves with it to index 9.
    EXPECT_EQ(ChannelAt(std::as_const(documents_.currentDocument), 10)->rxFrequency(), 14652000);
    EXPECT_EQ(documents_.currentDocument.channelComment(9), "club");
    EXPECT_EQ(settings.commentKey, "CLUB"); // kept for the next merge of the run
    EXPECT_TRUE(settings.useKey);
}

TEST_F(Windows, MergeOfAFileThatIsNoSourceSaysSoAndChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some notes");
    // Closing the file writes the buffered text to disk before the command reads it.
    file.close();
    seam::queueFileChoice(path);
    const RadioDocument before = documents_.currentDocument;
    MergeSettings settings;
    DoMergeMemories(&owner_, documents_, settings, dir.path());
    ASSERT_EQ(seam::shownMessages().size(), 1u);
    // The box names the file on a line of its own below the reason.
    EXPECT_EQ(seam::shownMessages()[0].text, QStringLiteral("Not a radio data file:\n") + path);
    EXPECT_EQ(documents_.currentDocument, before);
    EXPECT_FALSE(documents_.state.Modified);
}

// Asks the pdfinfo program for the page count. The answer is -1 if it prints no line with the
// count, for instance because it could not be started or could not read the file, so a failure
// never looks like a real number of pages.
int PdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            // Skips the six characters of "Pages:" and the padding after them, so "Pages:   3"
            // gives 3.
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

TEST_F(Windows, PrintShowsProgressAndPrintsEveryCopy) {
    // The page count depends on an external program, so a machine without it skips this test and
    // does not fail it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    documents_.state.CurrentFileName = QStringLiteral("RADIO.RDF");
    // The answer accepts the dialog, asks for three copies and sends the output to a PDF file that
    // can be examined afterwards.
    seam::queuePrintDialogAnswer({true, 3, pdf});
    QString title;
    seam::setFormShownHook([&](forms::Form& form) {
        // The title is copied out here because the printing window is gone once the command
        // returns.
        title = LabelText(form, printing_id::kTitle);
        EXPECT_FALSE(owner_.isEnabled()); // only the printing window takes input meanwhile
        // Its Close is greyed: Cancel stops the job, the print loop ends the window.
        QWidget* window = platform::windowOf(form);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowTitleHint));
    });
    DoPrintMemories(&owner_, documents_);
    EXPECT_EQ(title, QStringLiteral("Printing RADIO.RDF"));
    // The owner was disabled while printing and has to take input again afterwards.
    EXPECT_TRUE(owner_.isEnabled());
    EXPECT_EQ(PdfPages(pdf), 3); // a short listing: one page a copy
    ASSERT_EQ(seam::shownPrintDialogs().size(), 1u);
    EXPECT_EQ(seam::shownPrintDialogs()[0].presetCopies, 1);
    EXPECT_TRUE(seam::shownPrintDialogs()[0].collate);
    EXPECT_FALSE(seam::shownPrintDialogs()[0].offersPageRange);
    EXPECT_TRUE(seam::shownMessages().empty());
    EXPECT_FALSE(documents_.state.Modified);
}

// The first line of each page of a PDF, read by pdftotext.
QStringList PdfPageStarts(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    QStringList starts;
    // pdftotext ends each page with a form feed, so the split leaves an empty piece at the end. It
    // has no line with text and adds nothing. A blank page would add nothing either, and the list
    // would be shorter than the page count.
    for (const QString& page : QString::fromUtf8(text.readAllStandardOutput()).split(u'\f')) {
        for (const QString& line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty()) {
                starts << line.trimmed();
                // Only the first line with text is wanted; the rest of the page is skipped.
                break;
            }
        }
    }
    return starts;
}

// The print dialog's Collate box decides the order: two copies of a listing of two pages.
TEST_F(Windows, PrintHonoursTheCollateBox) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    }
    documents_.state.CurrentFileName = QStringLiteral("RADIO.RDF");
    for (int channel = 1; channel <= 80; ++channel) { // 85 lines: more than a page
        ChannelAt(documents_.currentDocument, channel)->setProgrammed(true);
    }
    const QString title = QStringLiteral("Zelmora file: RADIO.RDF");
    for (const bool collate : {true, false}) {
        SCOPED_TRACE(collate ? "collated" : "not collated");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("copies.pdf");
        // The last value is the Collate box. Two copies of two pages give four pages in either
        // order, so the page count alone cannot tell the orders apart.
        seam::queuePrintDialogAnswer({true, 2, pdf, collate});
        DoPrintMemories(&owner_, documents_);
        ASSERT_EQ(PdfPages(pdf), 4);
        const QStringList starts = PdfPageStarts(pdf);
        // Must hold before the list is indexed below, where the position 2 is read.
        ASSERT_EQ(starts.size(), 4);
        // Collated pages come as 1, 2, 1, 2 and the others as 1, 1, 2, 2, so the first page 2 is
        // at index 1 or at index 2.
        const QString second = starts[collate ? 1 : 2];
        // If page 2 began with the title as well, all four starts would be alike and the
        // comparison below would accept either order.
        EXPECT_NE(second, title);
        EXPECT_EQ(starts, collate ? (QStringList{title, second, title, second})
                                  : (QStringList{title, title, second, second}));
    }
}

TEST_F(Windows, CancelInThePrintingWindowStopsBeforeTheNextCopy) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cancelled.pdf");
    seam::queuePrintDialogAnswer({true, 2, pdf});
    // Cancel is clicked as soon as the printing window appears, with two copies still asked for.
    seam::setFormShownHook([&](forms::Form& form) { Click(form, forms::kIdCancel); });
    DoPrintMemories(&owner_, documents_);
    EXPECT_FALSE(QFile::exists(pdf)); // the job was dropped, not ended
    EXPECT_TRUE(seam::shownMessages().empty());
}

TEST_F(Windows, PrintDialogCancelledPrintsNothing) {
    seam::queuePrintDialogAnswer({false, 1, {}});
    int shown = 0;
    // Counts every form shown; 0 means that the printing window never appeared after the dialog
    // was cancelled.
    seam::setFormShownHook([&](forms::Form&) { ++shown; });
    DoPrintMemories(&owner_, documents_);
    EXPECT_EQ(shown, 0);
}

TEST_F(Windows, ThePreviewShowsThePagesOfOneCopy) {
    seam::queuePreviewAnswer(false);
    DoPrintPreview(&owner_, documents_);
    ASSERT_EQ(seam::shownPreviews().size(), 1u);
    // The listing of a new document fits on one page, as the print test with three copies on three
    // pages also relies on.
    EXPECT_EQ(seam::shownPreviews()[0].pages, 1);
}

} // namespace
} // namespace zelmora::channels
