/*
 * Runs ReadFromRadio with its real dialog while the test plays the radio on the far end of a
 * pseudo-terminal. The call blocks, so what the radio does is set up beforehand: a dialog step
 * starts the sending, a Poll waits for a state to be reached, and queued answers settle the
 * message boxes. Afterwards the tests compare the result (1 for an image accepted, 0 otherwise),
 * the image bytes and the messages shown.
 */
#include "link/clone_reader.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/serial/serial_link.h"
#include "radio/radio_link.h"
#include "radio/read_dialog.h"
#include "radio_test_support.h"

#include <gtest/gtest.h>

namespace zelmora::radio {
namespace {

using namespace zelmora::radio::test;
using platform::Dialog;
using platform::MessageAnswer;
using platform::MessageButtons;

const QString kReadDialog = QStringLiteral("DlgReadFT3000");

class ReadDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::clearShownMessages();
        // A fatal failure here keeps the test body from running, so no read starts on a port that
        // is not open.
        ASSERT_TRUE(pty.opened());
    }
    void TearDown() override { EXPECT_FALSE(watchdog.fired()); }

    std::vector<QString> shownTexts() const {
        std::vector<QString> texts;
        for (const auto& m : platform::testing::shownMessages()) {
            texts.push_back(m.text);
        }
        return texts;
    }

    Watchdog watchdog;
    OpenedPty pty;
    RadioDocument work = PatternDocument(0); // what the image held before the read
};

ReadDialog& AsRead(Dialog& d) {
    // The cast is not checked, so it is valid only for a dialog that the script matched to
    // kReadDialog.
    return static_cast<ReadDialog&>(d);
}

TEST_F(ReadDialogTest, AGoodReadFillsTheImageByteForByte) {
    const RadioDocument radio = RadioLikePatternDocument(1);
    DialogScript script;
    // send() queues the bytes, so the step can return and leave the reading to the dialog's event
    // loop.
    script.then(kReadDialog, [&](Dialog&) { pty.line.send(CloneStream(radio.image())); });

    EXPECT_EQ(ReadFromRadio(nullptr, pty.serialLink, work.image()), 1);
    EXPECT_EQ(Bytes(work.image()), Bytes(radio.image()));
    EXPECT_TRUE(platform::testing::shownMessages().empty());
    EXPECT_TRUE(pty.line.received().isEmpty()) << "a read sends nothing";
}

TEST_F(ReadDialogTest, ChecksumErrorOffersRetryAndTheRetryStartsAgainAtByteZero) {
    const RadioDocument first = RadioLikePatternDocument(2);
    const RadioDocument second = RadioLikePatternDocument(3);
    // Declared outside the step, because the step returns before the poll has done its work, and
    // destroying the Poll would stop its timer.
    std::unique_ptr<Poll> afterRetry;
    // Queued before the read starts, so that the checksum error's box finds its answer waiting.
    platform::testing::queueMessageAnswer(MessageAnswer::Retry);

    DialogScript script;
    script.then(kReadDialog, [&](Dialog& d) {
        pty.line.send(CloneStream(first.image(), false));
        // Once the box has been answered the dialog waits for a new transmission.
        afterRetry = std::make_unique<Poll>([&] {
            if (platform::testing::shownMessages().empty()) {
                return false;
            }
            auto* reader = static_cast<const link::CloneReader*>(AsRead(d).transfer());
            // Retry must have put the reader and the progress back to the start before the second
            // transmission; bytes still counted from the first would shift the new image.
            EXPECT_EQ(reader->state(), link::CloneReader::State::WaitingForFirstByte);
            EXPECT_EQ(AsRead(d).progress().percent(), 0);
            pty.line.send(CloneStream(second.image()));
            return true;
        });
    });

    EXPECT_EQ(ReadFromRadio(nullptr, pty.serialLink, work.image()), 1);
    EXPECT_EQ(Bytes(work.image()), Bytes(second.image()));
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Checksum Error"));
    EXPECT_EQ(
        shown[0].detail,
        QStringLiteral("The whole image arrived, but its checksum is wrong: noise on the line "
                       "damaged it. Choose Retry and read the radio again."));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Communications Error"));
    EXPECT_EQ(shown[0].buttons, MessageButtons::RetryCancel);
}

// "Read twice and compare": the box is kept in the profile; the second read says which it is,
// and only two reads that agree give an image.
TEST_F(ReadDialogTest, ReadTwiceKeepsOnlyAnImageBothReadsAgreeOn) {
    platform::Profile profile;
    // ReadFromRadio is given no profile, so the box is set through the default one; writing 0
    // makes the start the same whatever was stored before.
    ASSERT_TRUE(profile.write(QString::fromLatin1(kReadTwiceKey), QStringLiteral("0")));
    const RadioDocument radio = RadioLikePatternDocument(8);
    RadioDocument damaged = radio;
    // The two changes cancel out in a sum of the bytes, and CloneStream adds the damaged image's
    // own checksum. The read therefore passes as good, and it takes the comparison to find the
    // difference.
    damaged.image()[2000] += 3;
    damaged.image()[2100] -= 3;

    {
        // Each part has its script in a scope of its own: the destructor clears the hook, and
        // doing that after the next script had set it would leave that script without dialogs.
        DialogScript script;
        script.then(kReadDialog, [&](Dialog& d) {
            EXPECT_TRUE(d.isVisible(kIdReadTwice));
            EXPECT_FALSE(d.isChecked(kIdReadTwice));
            // Ticked while the first read is still waiting, before a byte has been sent; this is
            // what calls up the second dialog.
            Click(d, kIdReadTwice);
            pty.line.send(CloneStream(radio.image()));
        });
        script.then(kReadDialog, [&](Dialog& d) {
            EXPECT_EQ(d.caption(), QStringLiteral("Read FT-3000 (second read)"));
            EXPECT_TRUE(d.isChecked(kIdReadTwice));
            EXPECT_FALSE(d.isEnabled(kIdReadTwice));
            pty.line.send(CloneStream(radio.image()));
        });
        EXPECT_EQ(ReadFromRadio(nullptr, pty.serialLink, work.image()), 1);
        EXPECT_EQ(Bytes(work.image()), Bytes(radio.image()));
        EXPECT_TRUE(platform::testing::shownMessages().empty());
        EXPECT_EQ(profile.read(QString::fromLatin1(kReadTwiceKey), QString()), QStringLiteral("1"));
    }
    {
        // Answers the question whether to read again; with No the result is 0 and no third dialog
        // comes up.
        platform::testing::queueMessageAnswer(MessageAnswer::No);
        DialogScript script;
        script.then(kReadDialog, [&](Dialog& d) {
            EXPECT_TRUE(d.isChecked(kIdReadTwice)) << "as the profile keeps it";
            pty.line.send(CloneStream(damaged.image()));
        });
        script.then(kReadDialog, [&](Dialog&) { pty.line.send(CloneStream(radio.image())); });
        EXPECT_EQ(ReadFromRadio(nullptr, pty.serialLink, work.image()), 0);
        const auto texts = shownTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].startsWith(
            QStringLiteral("The two reads differ (one of them was damaged on the line):\n\n")))
            << texts[0].toStdString();
        EXPECT_TRUE(texts[0].endsWith(QStringLiteral("Read the radio again?")));
    }
}

TEST_F(ReadDialogTest, CancelInTheMiddleEndsTheReadWithoutAMessage) {
    const RadioDocument radio = RadioLikePatternDocument(4);
    std::unique_ptr<Poll> whenHalfIn;
    DialogScript script;
    script.then(kReadDialog, [&](Dialog& d) {
        pty.line.send(CloneStream(radio.image()).left(2000));
        whenHalfIn = std::make_unique<Poll>([&] {
            // The bytes arrive in pieces, so the poll waits until the dialog has counted 2000 of
            // them, a little over half of the image.
            if (AsRead(d).progress().position() < 2000) {
                return false;
            }
            EXPECT_EQ(AsRead(d).progress().percent(), 51);
            Click(d, platform::kIdCancel);
            return true;
        });
    });

    EXPECT_EQ(ReadFromRadio(nullptr, pty.serialLink, work.image()), 0);
    EXPECT_TRUE(platform::testing::shownMessages().empty());
}

TEST_F(ReadDialogTest, ARadioThatStopsSendingTimesOut) {
    const RadioDocument radio = RadioLikePatternDocument(5);
    // Cancel ends the read at the timeout box; Retry would wait for a transmission that this test
    // does not send.
    platform::testing::queueMessageAnswer(MessageAnswer::Cancel);
    DialogScript script;
    script.then(kReadDialog, [&](Dialog&) { pty.line.send(CloneStream(radio.image()).left(700)); });

    EXPECT_EQ(ReadFromRadio(nullptr, pty.serialLink, work.image()), 0);
    EXPECT_EQ(shownTexts(), std::vector<QString>{QStringLiteral("Receive Timeout")});
    EXPECT_EQ(platform::testing::shownMessages()[0].detail,
              QStringLiteral("The radio stopped sending part way. Check the cable, choose Retry "
                             "and start the radio's clone sending mode again."));
}

TEST_F(ReadDialogTest, AVanishedDeviceEndsTheReadWithItsMessageOnce) {
    const RadioDocument radio = RadioLikePatternDocument(6);
    DialogScript script;
    script.then(kReadDialog, [&](Dialog&) {
        pty.line.send(CloneStream(radio.image()).left(100));
        pty.line.hangUp();
    });

    EXPECT_EQ(ReadFromRadio(nullptr, pty.serialLink, work.image()), 0);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // One message must cover the loss, and its first line is what is compared; the text after the
    // line break is left open.
    EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Cannot access communications port\n")))
        << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
}

TEST(ReadWithoutPort, SaysThePortCannotBeUsedAndFails) {
    // Without the fixture the test empties the message record itself. It has no script and no
    // watchdog either, so a dialog shown here would have nobody to answer it.
    platform::testing::clearShownMessages();
    platform::SerialLink closed;
    RadioDocument work = PatternDocument(7);
    const QByteArray before = Bytes(work.image());

    EXPECT_EQ(ReadFromRadio(nullptr, closed, work.image()), 0);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Cannot access communications port"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(Bytes(work.image()), before);
}

} // namespace
} // namespace zelmora::radio
