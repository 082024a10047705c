#pragma once
// Message boxes. A test can answer them in advance and read back what was shown; everything
// else about the caller stays real.

#include <QString>
#include <vector>

class QWidget;

namespace zelmora::platform {

enum class MessageIcon { None, Stop, Information, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel, Retry };

// An empty caption shows as "Error", the platform's caption for a box without one of its own.
MessageAnswer showMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

namespace testing {

struct ShownMessage {
    QString text;
    QString caption; // as shown, so "Error" for an empty caption
    MessageIcon icon;
    MessageButtons buttons;
    QWidget* owner;
};

// From the first call on, message boxes are not shown: each takes the next queued answer, or,
// with none queued, Cancel where the box has it, else No, else Ok.
void queueMessageAnswer(MessageAnswer answer);
void scriptMessages(bool on); // on without queuing an answer
const std::vector<ShownMessage>& shownMessages();
void clearShownMessages(); // also drops answers not used yet

} // namespace testing
} // namespace zelmora::platform
