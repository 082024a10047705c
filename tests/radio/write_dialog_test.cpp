/*
 * Runs WriteToRadio with its real dialogs against a pseudo-terminal on which the test plays the
 * radio, mostly by switching the echo on or off. The writer sends a piece and waits for it to come
 * back before it goes on, so without an echo it stops after four bytes. With the template on,
 * bytes 0, 1, 776 and 777 of the image come from a chosen file or from the newest read backup. The
 * tests compare what the line received, the messages, the stored settings and the result, which is
 * 1 for a completed write and 0 otherwise.
 */
#include "link/clone_writer.h"
#include "model/channel_numbering.h"
#include "model/clone_checksum.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "platform/file_dialog.h"
#include "platform/fs_path.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "radio/radio_link.h"
#include "radio/template_file.h"
#include "radio/write_dialog.h"
#include "radio_test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zelmora::radio {
namespace {

using namespace zelmora::radio::test;
using platform::Dialog;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

const QString kWriteDialog = QStringLiteral("DlgWriteFT3000");
const QString kWriteDone = QStringLiteral("DlgWriteFT3000Done");
// The checksum follows the image as one more byte.
constexpr int kStreamSize = static_cast<int>(kImageSize) + 1;

WriteDialog& AsWrite(Dialog& d) {
    // An unchecked cast: valid for the dialog that the script matched to kWriteDialog, not for the
    // one shown when the write is done.
    return static_cast<WriteDialog&>(d);
}

class WriteDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::clearShownMessages();
        // Messages and file dialogs are recorded outside the fixture, so both records are emptied
        // before a test counts them.
        platform::testing::clearShownFileDialogs();
        ASSERT_TRUE(pty.opened());
    }
    void TearDown() override { EXPECT_FALSE(watchdog.fired()); }

    // Ties the write to the members below: changes it makes to the template choice come back in
    // useTemplate and templateFile, where the tests look for them.
    TemplateSettings settings() {
        return {useTemplate, templateFile, dataDirectory, profile, backupFolder};
    }
    // A radio data file whose four template bytes differ from the document's.
    QString writeTemplateFile() {
        RadioDocument t = PatternDocument(9);
        // CloneImage is a view of t's bytes, so writing through it changes t, which is what gets
        // saved.
        CloneImage image = t.image();
        image[0] = 0xA1;
        image[1] = 0xB2;
        image[776] = 0xC3;
        image[777] = 0xD4;
        const QString path = profileFile.dir() + QStringLiteral("/my radio.rdf");
        CollectingMessageSink sink;
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(WriteRadioDataFile(sink, t, platform::ToFsPath(path)));
        return path;
    }

    Watchdog watchdog;
    OpenedPty pty;
    TemporaryProfile profileFile;
    platform::Profile profile{profileFile.path()};
    bool useTemplate = false;
    QString templateFile;
    QString dataDirectory = profileFile.dir();
    // Just a path at this point: the folder does not exist until a test creates it, so by default
    // there is no backup to fall back on.
    QString backupFolder = profileFile.dir() + QStringLiteral("/backups");
    // Declared before work, which is initialised from it. The tests take their expected bytes from
    // this one, since a write may change work.
    RadioDocument document = RadioLikePatternDocument(8); // the current document
    RadioDocument work = document;                        // the copy that is sent
};

TEST_F(WriteDialogTest, AGoodWriteSendsTheImageAndItsChecksumThenSaysItIsDone) {
    pty.line.echo = true;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        EXPECT_EQ(d.text(kIdTemplateName), QString());
        EXPECT_FALSE(d.isChecked(kIdUseTemplate));
        Click(d, platform::kIdOk);
        // OK has started the write and the dialog stays up while it runs. The controls are locked
        // so that neither a second start nor another template can come in between.
        EXPECT_FALSE(d.isEnabled(platform::kIdOk));
        EXPECT_FALSE(d.isEnabled(kIdUseTemplate));
        EXPECT_FALSE(d.isEnabled(kIdBrowseTemplate));
    });
    script.then(kWriteDone, [&](Dialog& d) { Click(d, platform::kIdOk); });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 1);
    EXPECT_EQ(pty.line.received(), CloneStream(document.image()));
    EXPECT_EQ(script.shown(), (std::vector<QString>{kWriteDialog, kWriteDone}));
    EXPECT_TRUE(platform::testing::shownMessages().empty());
    // The box was not changed, so OK had nothing to store.
    EXPECT_FALSE(profile.read(QStringLiteral("UseTemplate")).has_value());
}

// An image that a read would call damaged: the box names what, Cancel sends nothing, "Write
// anyway" goes on to the write dialog.
TEST_F(WriteDialogTest, AnImageThatLooksDamagedIsSentOnlyWhenTheUserSaysSo) {
    pty.line.echo = true;
    // The change goes into work, as that is the image to be sent. Index 50 lies above the highest
    // valid one, 38, and the message names channel 70 as 7-10.
    ChannelAt(work, 70)->bytes()[rec::kToneIndex] = 50;
    // Cancel has to come first: received() keeps what earlier rounds sent, so after a completed
    // write it could no longer be empty.
    for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Write anyway" : "Cancel");
        platform::testing::clearShownMessages();
        platform::testing::queueMessageAnswer(answer);
        DialogScript script;
        // With Cancel nothing is scripted, so a write dialog that appeared all the same would be
        // reported as unexpected.
        if (answer == MessageAnswer::Yes) {
            script.then(kWriteDialog, [&](Dialog& d) { Click(d, platform::kIdOk); });
            script.then(kWriteDone, [&](Dialog& d) { Click(d, platform::kIdOk); });
        }
        EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()),
                  answer == MessageAnswer::Yes ? 1 : 0);
        const auto& shown = platform::testing::shownMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("\n\n7-10 CTCSS tone: index 50, not 0 "
                                                          "to 38\n")))
            << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].buttons, MessageButtons::ProceedCancel);
        EXPECT_EQ(shown[0].icon, platform::MessageIcon::Stop);
        EXPECT_EQ(pty.line.received().isEmpty(), answer == MessageAnswer::Cancel);
    }
}

TEST_F(WriteDialogTest, NoEchoIsASendErrorAfterWhichTheWriteCanStartOver) {
    std::unique_ptr<Poll> afterError;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        Click(d, platform::kIdOk);
        afterError = std::make_unique<Poll>([&] {
            if (platform::testing::shownMessages().empty()) {
                return false;
            }
            // After the error the dialog is idle again, with its controls usable and the progress
            // at 0.
            EXPECT_TRUE(d.isEnabled(platform::kIdOk));
            EXPECT_TRUE(d.isEnabled(kIdUseTemplate));
            EXPECT_TRUE(d.isEnabled(kIdBrowseTemplate));
            EXPECT_EQ(AsWrite(d).progress().percent(), 0);
            // Four bytes went out: the writer does not send the next piece before the last one has
            // come back.
            EXPECT_EQ(pty.line.received(), Bytes(document.image()).left(4));
            // The radio is in its receiving mode now: the second "OK" starts from byte 0.
            pty.line.echo = true;
            Click(d, platform::kIdOk);
            return true;
        });
    });
    script.then(kWriteDone, [&](Dialog& d) { Click(d, platform::kIdOk); });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 1);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Send data error"));
    EXPECT_EQ(shown[0].detail,
              QStringLiteral("The radio did not answer at all. Check the cable and the port (Radio "
                             "> Com port setup), and that the radio is waiting in its clone "
                             "receiving mode, then click OK to write again."));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Communications Error"));
    EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
    // Both attempts are on record: the four bytes of the first, then a whole stream. Had the
    // second gone on at byte 4, those four would not appear twice.
    EXPECT_EQ(pty.line.received(), Bytes(document.image()).left(4) + CloneStream(document.image()));
}

TEST_F(WriteDialogTest, ARadioThatStopsAnsweringPartWayMayHoldPartOfTheImage) {
    std::unique_ptr<Poll> afterError;
    pty.line.echo = true;
    pty.line.onReceived = [&](const QByteArray&) {
        // By then part of the image has been echoed, which is why the message differs from that
        // for a radio that gave no answer at all.
        if (pty.line.received().size() >= 100)
            pty.line.echo = false; // the radio stops taking the image
    };
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        Click(d, platform::kIdOk);
        afterError = std::make_unique<Poll>([&] {
            if (platform::testing::shownMessages().empty())
                return false;
            // Cancel after the error ends the write with result 0; the dialog would otherwise stay
            // open for another attempt.
            Click(d, platform::kIdCancel);
            return true;
        });
    });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 0);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Send data error"));
    EXPECT_EQ(shown[0].detail,
              QStringLiteral("The radio stopped answering part way: it may now hold part of the "
                             "new image. Write again before using it: start its clone receiving "
                             "mode once more and click OK."));
}

TEST_F(WriteDialogTest, TemplateSwitchedOffAfterAFailedAttemptSendsTheDocumentsOwnBytes) {
    useTemplate = true;
    templateFile = writeTemplateFile();
    std::unique_ptr<Poll> afterError;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        Click(d, platform::kIdOk); // with the template; the radio does not answer
        afterError = std::make_unique<Poll>([&] {
            if (platform::testing::shownMessages().empty()) {
                return false;
            }
            // The first attempt has already put the template's bytes into the outgoing image.
            // Switching the box off must bring back the document's own bytes, with a checksum to
            // match.
            Click(d, kIdUseTemplate); // off
            pty.line.echo = true;
            Click(d, platform::kIdOk);
            return true;
        });
    });
    script.then(kWriteDone, [&](Dialog& d) { Click(d, platform::kIdOk); });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 1);
    const QByteArray templateFirstBlock("\xA1\xB2", 2);
    // The first piece is bytes 0 to 3, so template bytes 0 and 1 show up here, while 776 and 777
    // were not reached.
    EXPECT_EQ(pty.line.received().left(2), templateFirstBlock) << "the first attempt's template";
    EXPECT_EQ(pty.line.received().mid(4), CloneStream(document.image()))
        << "the second attempt, template off: the document's bytes and checksum";
}

TEST_F(WriteDialogTest, CancelInTheMiddleSendsNoMoreAndSkipsTheDoneDialog) {
    pty.line.echo = true;
    // Null until the dialog is shown and again after the click, so the callback cancels once and
    // does not touch a dialog that has gone.
    Dialog* writeDialog = nullptr;
    pty.line.onReceived = [&](const QByteArray&) {
        if (writeDialog != nullptr && pty.line.received().size() >= 1000) {
            // Without an echo the writer has nothing to make it go on, whatever is still on its
            // way when Cancel is clicked.
            pty.line.echo = false;
            Click(*writeDialog, platform::kIdCancel);
            writeDialog = nullptr;
        }
    };
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        writeDialog = &d;
        Click(d, platform::kIdOk);
    });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 0);
    EXPECT_EQ(script.shown(), std::vector<QString>{kWriteDialog});
    // A bound and not an exact count, because the callback sees the total after a chunk has been
    // added, and that may be more than 1000.
    EXPECT_LT(pty.line.received().size(), kStreamSize);
    EXPECT_TRUE(platform::testing::shownMessages().empty());
}

TEST_F(WriteDialogTest, TemplateOnWithoutAFileSaysSoAndSendsNothing) {
    // templateFile is empty and the backup folder does not exist, so there is nothing to take the
    // bytes from.
    useTemplate = true;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        Click(d, platform::kIdOk);
        EXPECT_TRUE(d.isEnabled(platform::kIdOk)) << "still idle";
        Click(d, platform::kIdCancel);
    });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 0);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("No template file specified.\nUse Browse Template to "
                                            "select one\nor Help for create instructions.\n"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Zelmora"));
    EXPECT_EQ(shown[0].icon, MessageIcon::None);
    EXPECT_TRUE(pty.line.received().isEmpty());
}

// A first write: "Use template file" on, no template chosen (or the chosen one gone), and the
// radio was read before, so its newest read backup holds the radio's own bytes.
class WriteWithReadBackupTest : public WriteDialogTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(WriteWithReadBackupTest, TheNewestReadBackupServesAndIsNamed) {
    useTemplate = true;
    // The parameter is a file name or empty. A name becomes a path in the test's own folder, where
    // no such file exists; an empty one stays empty, meaning that none was chosen.
    templateFile = QString::fromUtf8(GetParam());
    if (!templateFile.isEmpty())
        templateFile = profileFile.dir() + QLatin1Char('/') + templateFile;
    ASSERT_TRUE(QDir().mkpath(backupFolder));
    ASSERT_TRUE(QFile::rename(writeTemplateFile(),
                              backupFolder + QStringLiteral("/2026-12-31_140212_read.rdf")));
    CollectingMessageSink sink;
    // This backup has the earlier name but is written last, so picking the newest by file time
    // instead of by name would give the wrong bytes.
    ASSERT_TRUE(WriteRadioDataFile(
        sink, PatternDocument(11),
        platform::ToFsPath(backupFolder + QStringLiteral("/2026-12-30_080000_read.rdf"))));
    pty.line.echo = true;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        // The text is made from the backup's file name: the time 140212 is shown as 14:02, without
        // the seconds.
        EXPECT_EQ(d.text(kIdTemplateName),
                  QStringLiteral("read from the radio on 2026-12-31 14:02"));
        Click(d, platform::kIdOk);
    });
    script.then(kWriteDone, [&](Dialog& d) { Click(d, platform::kIdOk); });

    // Kept from before the write, because the write can change templateFile through settings().
    const QString chosen = templateFile;
    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 1);
    RadioDocument expected = document;
    expected.image()[0] = 0xA1;
    expected.image()[1] = 0xB2;
    expected.image()[776] = 0xC3;
    expected.image()[777] = 0xD4;
    EXPECT_EQ(pty.line.received(), CloneStream(expected.image()));
    EXPECT_TRUE(platform::testing::shownMessages().empty());
    // Offered, not chosen: the profile keeps what the user chose (a backup may be pruned).
    EXPECT_EQ(templateFile, chosen);
    EXPECT_FALSE(profile.read(QStringLiteral("TemplateFile")).has_value());
}

INSTANTIATE_TEST_SUITE_P(Template, WriteWithReadBackupTest, ::testing::Values("", "gone.rdf"),
                         [](const auto& info) {
                             // Looks at the first character: an empty parameter starts with the
                             // terminating zero and gives NoneChosen, while gone.rdf gives
                             // ChosenOneGone.
                             return std::string(*info.param ? "ChosenOneGone" : "NoneChosen");
                         });

TEST_F(WriteDialogTest, BrowseTemplateStillChoosesAnotherThanTheBackup) {
    useTemplate = true;
    ASSERT_TRUE(QDir().mkpath(backupFolder));
    RadioDocument backup = PatternDocument(11);
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(
        sink, backup,
        platform::ToFsPath(backupFolder + QStringLiteral("/2026-12-31_140212_read.rdf"))));
    const QString chosen = writeTemplateFile();
    // The next file dialog is answered with this path, so the new name can be checked right after
    // the click on Browse.
    platform::testing::queueFileChoice(chosen);
    pty.line.echo = true;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        EXPECT_EQ(d.text(kIdTemplateName),
                  QStringLiteral("read from the radio on 2026-12-31 14:02"));
        Click(d, kIdBrowseTemplate);
        EXPECT_EQ(d.text(kIdTemplateName), QStringLiteral("my radio.rdf"));
        Click(d, platform::kIdOk);
    });
    script.then(kWriteDone, [&](Dialog& d) { Click(d, platform::kIdOk); });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 1);
    EXPECT_EQ(pty.line.received().left(2), QByteArray("\xA1\xB2", 2)) << "the chosen file's bytes";
    // A file picked with Browse is the user's own choice and is kept, unlike a backup that was
    // merely offered.
    EXPECT_EQ(templateFile, chosen);
}

TEST_F(WriteDialogTest, TemplateBytesGoIntoTheOutgoingImageAndItsChecksum) {
    useTemplate = true;
    templateFile = writeTemplateFile();
    pty.line.echo = true;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        EXPECT_EQ(d.text(kIdTemplateName), QStringLiteral("my radio.rdf"));
        Click(d, platform::kIdOk);
    });
    script.then(kWriteDone, [&](Dialog& d) { Click(d, platform::kIdOk); });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 1);
    RadioDocument expected = document;
    CloneImage image = expected.image();
    image[0] = 0xA1;
    image[1] = 0xB2;
    image[776] = 0xC3;
    image[777] = 0xD4;
    // Makes sure that the comparison below can tell the two apart: with equal checksums, one
    // computed before the template bytes went in would pass unnoticed.
    ASSERT_NE(CloneChecksum(image), CloneChecksum(document.image()));
    EXPECT_EQ(pty.line.received(), CloneStream(image));
    EXPECT_EQ(Bytes(work.image()), Bytes(image)) << "the work copy carries the template bytes";
    EXPECT_EQ(document, RadioLikePatternDocument(8)) << "the document itself is untouched";
}

TEST_F(WriteDialogTest, AnUnusableTemplateFileIsReportedAndTheWriteStaysIdle) {
    useTemplate = true;
    // A path with no file behind it, and no backup folder either, so OK finds nothing to load.
    templateFile = profileFile.dir() + QStringLiteral("/missing.rdf");
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        Click(d, platform::kIdOk);
        EXPECT_TRUE(d.isEnabled(platform::kIdOk));
        Click(d, platform::kIdCancel);
    });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 0);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Cannot open file:\n")));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Zelmora"));
    // A file that cannot be opened gets the Stop icon, while a missing choice of template gets
    // none.
    EXPECT_EQ(shown[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(pty.line.received().isEmpty());
}

TEST_F(WriteDialogTest, TheCheckBoxIsStoredWhenOkFindsItChangedEvenIfTheWriteThenStops) {
    useTemplate = true;
    std::unique_ptr<Poll> afterError;
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        Click(d, kIdUseTemplate); // off
        Click(d, platform::kIdOk);
        // Stored during the click itself, before the missing answer from the radio is reported, so
        // the setting survives a write that stops.
        EXPECT_EQ(profile.read(QStringLiteral("UseTemplate")), QStringLiteral("0"));
        afterError = std::make_unique<Poll>([&] {
            if (platform::testing::shownMessages().empty()) {
                return false; // the radio does not answer: "Send data error"
            }
            Click(d, kIdUseTemplate); // on again, and there is no template file
            Click(d, platform::kIdOk);
            // Stored once more, although this OK gets no further than the message about the
            // template.
            EXPECT_EQ(profile.read(QStringLiteral("UseTemplate")), QStringLiteral("1"));
            Click(d, platform::kIdCancel);
            return true;
        });
    });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 0);
    EXPECT_TRUE(useTemplate);
    ASSERT_EQ(platform::testing::shownMessages().size(), 2u);
    EXPECT_EQ(platform::testing::shownMessages()[1].caption, QStringLiteral("Zelmora"));
}

TEST_F(WriteDialogTest, BrowseTemplateStoresTheChosenFileAndShowsItsName) {
    const QString chosen = writeTemplateFile();
    // Answers are taken in order: the first Browse gets the file, the second gets no value, which
    // means cancelled.
    platform::testing::queueFileChoice(chosen);
    platform::testing::queueFileChoice(std::nullopt);
    DialogScript script;
    script.then(kWriteDialog, [&](Dialog& d) {
        Click(d, kIdBrowseTemplate);
        EXPECT_EQ(d.text(kIdTemplateName), QStringLiteral("my radio.rdf"));
        Click(d, kIdBrowseTemplate); // cancelled: nothing changes
        EXPECT_EQ(d.text(kIdTemplateName), QStringLiteral("my radio.rdf"));
        Click(d, platform::kIdCancel);
    });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 0);
    EXPECT_EQ(templateFile, chosen);
    // The full path is stored, although the dialog shows just the file name, and it stays stored
    // though the write was cancelled.
    EXPECT_EQ(profile.read(QStringLiteral("TemplateFile")), chosen);
    const auto& dialogs = platform::testing::shownFileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].request.title, QStringLiteral("Select Radio Template File"));
    EXPECT_EQ(dialogs[0].request.filters, (QStringList{QStringLiteral("Radio Files (*.rdf)"),
                                                       QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(dialogs[0].request.initialDirectory, dataDirectory);
    EXPECT_EQ(dialogs[0].request.defaultSuffix, QStringLiteral("rdf"));
    EXPECT_TRUE(dialogs[0].request.fileMustExist);
}

TEST_F(WriteDialogTest, AVanishedDeviceEndsTheWriteWithItsMessageOnce) {
    DialogScript script;
    // OK is not clicked: the dialog has to notice the loss while it is idle, and end without a
    // click.
    script.then(kWriteDialog, [&](Dialog&) { pty.line.hangUp(); });

    EXPECT_EQ(WriteToRadio(nullptr, pty.serialLink, work.image(), settings()), 0);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Cannot access communications port\n")));
    EXPECT_EQ(script.shown(), std::vector<QString>{kWriteDialog});
}

} // namespace
} // namespace zelmora::radio
