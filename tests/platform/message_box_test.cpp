// Message boxes: the scripted answers, the record of what was shown, the caption "Error".
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

class MessageBoxSeam : public ::testing::Test {
protected:
    void SetUp() override { testing::clearShownMessages(); }
    void TearDown() override {
        testing::clearShownMessages();
        testing::scriptMessages(false);
    }
};

TEST_F(MessageBoxSeam, QueuedAnswersAreTakenInTurnAndTheBoxesRecorded) {
    QWidget owner;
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
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Save changes?"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Zelmora"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(shown[0].owner, &owner);
    EXPECT_EQ(shown[1].owner, nullptr);
}

TEST_F(MessageBoxSeam, WithoutAQueuedAnswerABoxIsDismissed) {
    testing::scriptMessages(true);
    struct Case {
        MessageButtons buttons;
        MessageAnswer answer;
    };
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
    EXPECT_EQ(showMessage(nullptr, QStringLiteral("x"), QStringLiteral("y"), MessageIcon::Stop,
                          MessageButtons::YesNo),
              MessageAnswer::No);
}

TEST_F(MessageBoxSeam, AnEmptyCaptionShowsAsError) {
    testing::scriptMessages(true);
    showMessage(nullptr, QStringLiteral("Cannot access communications port"), QString(),
                MessageIcon::None);
    ASSERT_EQ(testing::shownMessages().size(), 1u);
    EXPECT_EQ(testing::shownMessages()[0].caption, QStringLiteral("Error"));
}

TEST_F(MessageBoxSeam, TheRealBoxShowsTheCaptionIconAndButtonsAsked) {
    // Unscripted: a real QMessageBox, answered by pressing its No button.
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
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
    EXPECT_EQ(buttons.size(), 2);
}

} // namespace
} // namespace zelmora::platform
