#include "platform/message_box.h"

#include "platform/focus_return.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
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
    case MessageButtons::ProceedCancel:
        return {MessageAnswer::Yes, MessageAnswer::Cancel};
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

// The room a window manager's title bar takes besides the caption: the window's icon and up to
// three buttons, each about as wide as the bar is high, and the margins between them.
int titleBarFurniture(const QWidget& window) {
    const int bar =
        std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                 window.fontMetrics().height() + 8);
    return 4 * bar + 24;
}

// A box never narrower than its caption, centred over its owner's window, or over the screen
// while that window is not shown yet (during start-up the window manager has not placed it).
class CaptionedBox : public QMessageBox {
public:
    CaptionedBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, NoButton, owner) {}

    // Called once the buttons are in: the box sizes itself from its layout whenever it is
    // shown or its style changes, so the caption's room is a row of the layout.
    void keepCaptionRoom() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (grid == nullptr) {
            return;
        }
        QFont titleFont = font();
        titleFont.setBold(true);
        const int wanted =
            QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + titleBarFurniture(*this);
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // gives the box its size
        if (!event->spontaneous()) {
            move(centredTopLeft());
        }
    }

private:
    QPoint centredTopLeft() const {
        QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
        const QRect avail = screen != nullptr ? screen->availableGeometry() : QRect();
        const QRect area = owner != nullptr && owner->isVisible() ? owner->frameGeometry() : avail;
        const QSize frame = frameGeometry().size().expandedTo(size());
        QPoint topLeft = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
        if (!avail.isEmpty()) {
            topLeft.setX(std::clamp(topLeft.x(), avail.left(),
                                    std::max(avail.left(), avail.right() + 1 - frame.width())));
            topLeft.setY(std::clamp(topLeft.y(), avail.top(),
                                    std::max(avail.top(), avail.bottom() + 1 - frame.height())));
        }
        return topLeft;
    }
};

MessageAnswer runBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                     MessageButtons buttons, const QString& detail,
                     const QStringList& buttonTexts) {
    const FocusReturn focusReturn(owner);
    CaptionedBox box(qtIcon(icon), caption, text, owner);
    if (!detail.isEmpty()) {
        box.setInformativeText(detail);
    }
    if (owner != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
    const auto answers = answersOf(buttons);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const MessageAnswer a = answers[i];
        QPushButton* button = box.addButton(standardButton(a));
        if (static_cast<qsizetype>(i) < buttonTexts.size() && !buttonTexts[i].isEmpty()) {
            button->setText(buttonTexts[i]);
        }
        if (buttons == MessageButtons::ProceedCancel) {
            if (a == MessageAnswer::Cancel) {
                box.setDefaultButton(button); // Enter does not take the risk
            }
        } else if (i == 0) {
            box.setDefaultButton(button); // the first button is the default
        }
    }
    // Escape and the window's close button give Cancel, or No, or OK.
    const MessageAnswer dismissal = dismissAnswer(buttons);
    box.setEscapeButton(box.button(standardButton(dismissal)));
    box.keepCaptionRoom();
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
                          MessageIcon icon, MessageButtons buttons, const QString& detail,
                          const QStringList& buttonTexts) {
    const QString shownCaption = caption.isEmpty() ? QStringLiteral("Error") : caption;
    Seam& s = seam();
    s.shown.push_back({text, shownCaption, icon, buttons, owner, detail});
    if (!s.scripted) {
        return runBox(owner, text, shownCaption, icon, buttons, detail, buttonTexts);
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
