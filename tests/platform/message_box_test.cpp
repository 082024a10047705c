// Message boxes: the scripted answers, the record of what was shown, the caption "Error".
#include "platform/message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// showMessage() is tested in two modes: scripted, where it takes its answer from a queue or
// dismisses the box, and unscripted, where it opens a modal QMessageBox and blocks. For a real box
// a zero-delay timer is set first; it fires in the box's own event loop, reads the box and presses
// a button so that the call can return. Both modes add to one record of shown messages. That
// record and the mode are shared by all tests, so the fixture resets them.
class MessageBoxSeam : public ::testing::Test {
protected:
    void SetUp() override { testing::clearShownMessages(); }
    // If scripted mode stayed on, the tests of real boxes would get an answer without any box
    // being shown.
    void TearDown() override {
        testing::clearShownMessages();
        testing::scriptMessages(false);
    }
};

TEST_F(MessageBoxSeam, QueuedAnswersAreTakenInTurnAndTheBoxesRecorded) {
    QWidget owner;
    // Queuing an answer is enough to switch to scripted mode; no separate call is needed here.
    testing::queueMessageAnswer(MessageAnswer::Yes);
    testing::queueMessageAnswer(MessageAnswer::Retry);
    EXPECT_EQ(showMessage(&owner, QStringLiteral("Save changes?"), QStringLiteral("Zelmora"),
                          MessageIcon::Question, MessageButtons::YesNoCancel),
              MessageAnswer::Yes);
    EXPECT_EQ(showMessage(nullptr, QStringLiteral("Receive Timeout"),
                          QStringLiteral("Communications Error"), MessageIcon::None,
                          MessageButtons::RetryCancel),
              MessageAnswer::Retry);
    const auto& shown = testing::shownMessages();
    // The size is asserted first because the checks below index both entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Save changes?"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Zelmora"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(shown[0].owner, &owner);
    EXPECT_EQ(shown[1].owner, nullptr);
}

TEST_F(MessageBoxSeam, WithoutAQueuedAnswerABoxIsDismissed) {
    // With nothing queued the mode must be switched on explicitly, or a real box would open and
    // block the test.
    testing::scriptMessages(true);
    struct Case {
        MessageButtons buttons;
        MessageAnswer answer;
    };
    // A dismissed box answers Cancel where it has that button, No for a plain Yes and No pair, and
    // Ok when that is all it offers.
    for (const Case c : {Case{MessageButtons::Ok, MessageAnswer::Ok},
                         Case{MessageButtons::YesNo, MessageAnswer::No},
                         Case{MessageButtons::YesNoCancel, MessageAnswer::Cancel},
                         Case{MessageButtons::RetryCancel, MessageAnswer::Cancel}}) {
        EXPECT_EQ(showMessage(nullptr, QStringLiteral("x"), QStringLiteral("y"), MessageIcon::Stop,
                              c.buttons),
                  c.answer);
    }
    // An answer the box does not have is not given.
    testing::queueMessageAnswer(MessageAnswer::Retry);
    // The queued Retry does not fit a Yes and No box, so the answer is No, as with an empty queue.
    EXPECT_EQ(showMessage(nullptr, QStringLiteral("x"), QStringLiteral("y"), MessageIcon::Stop,
                          MessageButtons::YesNo),
              MessageAnswer::No);
}

TEST_F(MessageBoxSeam, AnEmptyCaptionShowsAsError) {
    testing::scriptMessages(true);
    showMessage(nullptr, QStringLiteral("Cannot access communications port"), QString(),
                MessageIcon::None);
    ASSERT_EQ(testing::shownMessages().size(), 1u);
    // The empty caption is replaced before the box is recorded, so the record holds what a user
    // would read.
    EXPECT_EQ(testing::shownMessages()[0].caption, QStringLiteral("Error"));
}

TEST_F(MessageBoxSeam, TheRealBoxShowsTheCaptionIconAndButtonsAsked) {
    // Unscripted: a real QMessageBox, answered by pressing its No button.
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The timer must be set before showMessage(), which does not return until the box is closed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The values are copied out now because the box is out of reach once showMessage() has
        // returned.
        title = box->windowTitle();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            buttons << b->text();
        }
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(showMessage(nullptr, QStringLiteral("Proceed?"), QString(), MessageIcon::Question,
                          MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(title, QStringLiteral("Error"));
    EXPECT_EQ(icon, QMessageBox::Question);
    // Only the number of buttons is compared, since their labels can vary with the platform and
    // language.
    EXPECT_EQ(buttons.size(), 2);
}

TEST_F(MessageBoxSeam, TheRealBoxShowsItsDetailBelowTheTextThatStaysAsItIs) {
    QString text;
    QString detail;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        // The detail travels in the box's informative text, which QMessageBox shows apart from the
        // main text.
        detail = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    showMessage(nullptr, QStringLiteral("Send data error"), QStringLiteral("Communications Error"),
                MessageIcon::None, MessageButtons::Ok, QStringLiteral("What to do."));
    EXPECT_EQ(text, QStringLiteral("Send data error"));
    EXPECT_EQ(detail, QStringLiteral("What to do."));
    // Real boxes are recorded as well, not just scripted ones.
    ASSERT_EQ(testing::shownMessages().size(), 1u);
    EXPECT_EQ(testing::shownMessages()[0].detail, QStringLiteral("What to do."));
}

// Shows a real box and presses its first button once it is up; returns where it stood.
QRect geometryOfRealBox(QWidget* owner, const QString& text, const QString& caption) {
    QRect shownAt;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The frame, title bar included, is read before the click, while the box still stands on
        // the screen.
        shownAt = box->frameGeometry();
        box->buttons().front()->click();
    });
    showMessage(owner, text, caption, MessageIcon::None);
    return shownAt;
}

TEST_F(MessageBoxSeam, RealBoxesStandCentredOverTheirOwnerOrTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto offCentre = [](QWidget* owner, const QRect& area) {
        const QRect box =
            geometryOfRealBox(owner, QStringLiteral("Hello"), QStringLiteral("Zelmora"));
        // This adds the horizontal and vertical distance between the two centres: 1 pixel off each
        // way gives 2, which the limit below still allows for rounding.
        return (box.center() - area.center()).manhattanLength();
    };
    QWidget owner;
    owner.setGeometry(40, 30, 500, 360);
    // Not shown yet, as during start-up: the screen's centre, not the window's corner.
    EXPECT_LE(offCentre(&owner, screen), 2);
    EXPECT_LE(offCentre(nullptr, screen), 2);
    owner.show();
    // Now that the owner is visible the box must move to it, measured against the owner's frame
    // and not just its contents.
    EXPECT_LE(offCentre(&owner, owner.frameGeometry()), 2);
}

TEST_F(MessageBoxSeam, ARealBoxIsNeverNarrowerThanItsCaption) {
    // The caption, bold as title bars show it, with an icon and three buttons beside it.
    const QString caption = QStringLiteral("Communications Error");
    QFont bold = QApplication::font("QMessageBox");
    bold.setBold(true);
    // The caption's width gets 80 pixels on top: a caption of 150 pixels asks for a box of at
    // least 230.
    const int needed = QFontMetrics(bold).horizontalAdvance(caption) + 4 * 20;
    // These texts have fewer letters than the caption, so a box sized by its text alone could come
    // out too narrow.
    for (const char* text : {"Receive Timeout", "Checksum Error", "Send data error"}) {
        SCOPED_TRACE(text);
        EXPECT_GE(geometryOfRealBox(nullptr, QString::fromLatin1(text), caption).width(), needed);
    }
}

} // namespace
} // namespace zelmora::platform
