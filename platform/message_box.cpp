#include "platform/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <deque>

namespace zelmora::platform {
namespace {

struct Seam {
    bool scripted = false;
    std::deque<MessageAnswer> answers;
    std::vector<testing::ShownMessage> shown;
};

Seam& seam() {
    static Seam s;
    return s;
}

std::vector<MessageAnswer> answersOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageAnswer::Ok};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::RetryCancel:
        return {MessageAnswer::Retry, MessageAnswer::Cancel};
    }
    return {MessageAnswer::Ok};
}

// What a box answers when it is dismissed without a choice: Cancel where it has it, else No.
MessageAnswer dismissAnswer(MessageButtons buttons) {
    const auto answers = answersOf(buttons);
    for (MessageAnswer a : {MessageAnswer::Cancel, MessageAnswer::No}) {
        if (std::find(answers.begin(), answers.end(), a) != answers.end()) {
            return a;
        }
    }
    return MessageAnswer::Ok;
}

QMessageBox::StandardButton standardButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer runBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                     MessageButtons buttons) {
    QMessageBox box(qtIcon(icon), caption, text, QMessageBox::NoButton, owner);
    if (owner != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
    const auto answers = answersOf(buttons);
    for (MessageAnswer a : answers) {
        QPushButton* button = box.addButton(standardButton(a));
        if (a == answers.front()) {
            box.setDefaultButton(button); // the first button is the default
        }
    }
    // Escape and the window's close button give Cancel, or No, or OK.
    const MessageAnswer dismissal = dismissAnswer(buttons);
    box.setEscapeButton(box.button(standardButton(dismissal)));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (MessageAnswer a : answers) {
        if (clicked != nullptr && clicked == box.button(standardButton(a))) {
            return a;
        }
    }
    return dismissal;
}

} // namespace

MessageAnswer showMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons) {
    const QString shownCaption = caption.isEmpty() ? QStringLiteral("Error") : caption;
    Seam& s = seam();
    s.shown.push_back({text, shownCaption, icon, buttons, owner});
    if (!s.scripted) {
        return runBox(owner, text, shownCaption, icon, buttons);
    }
    if (s.answers.empty()) {
        return dismissAnswer(buttons);
    }
    const MessageAnswer answer = s.answers.front();
    s.answers.pop_front();
    const auto possible = answersOf(buttons);
    if (std::find(possible.begin(), possible.end(), answer) == possible.end()) {
        qWarning("scripted message answer does not fit the box's buttons: dismissing it");
        return dismissAnswer(buttons);
    }
    return answer;
}

namespace testing {

void queueMessageAnswer(MessageAnswer answer) {
    seam().scripted = true;
    seam().answers.push_back(answer);
}

void scriptMessages(bool on) {
    seam().scripted = on;
}

const std::vector<ShownMessage>& shownMessages() {
    return seam().shown;
}

void clearShownMessages() {
    seam().shown.clear();
    seam().answers.clear();
}

} // namespace testing
} // namespace zelmora::platform
