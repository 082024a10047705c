#pragma once
// Message boxes. A test can answer them in advance and read back what was shown; everything
// else about the caller stays real.

#include "model/message_sink.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace zelmora::platform {

using zelmora::MessageAnswer;
using zelmora::MessageButtons;
using zelmora::MessageIcon;

// An empty caption shows as "Error", the platform's caption for a box without one of its own.
// A detail, when given, stands below the text in the box's ordinary font: what happened and what
// to do, under a text that must stay as it is. `buttonTexts` label the buttons in their order
// where the standard words do not fit ("Write anyway" for the proceed button of
// MessageButtons::ProceedCancel; "Overwrite", "Save As"); an empty or missing text keeps the
// standard one.
MessageAnswer showMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                          const QString& detail = QString(), const QStringList& buttonTexts = {});

// Shows each message in a box owned by `owner` (which may be null).
class MessageBoxSink final : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* owner) : owner_(owner) {}
    MessageAnswer show(const Message& message) override;

private:
    QWidget* owner_;
};

namespace testing {

struct ShownMessage {
    QString text;
    QString caption; // as shown, so "Error" for an empty caption
    MessageIcon icon;
    MessageButtons buttons;
    QWidget* owner;
    QString detail; // empty when the box has none
};

// From the first call on, message boxes are not shown: each takes the next queued answer, or,
// with none queued, Cancel where the box has it, else No, else Ok.
void queueMessageAnswer(MessageAnswer answer);
void scriptMessages(bool on); // on without queuing an answer
const std::vector<ShownMessage>& shownMessages();
void clearShownMessages(); // also drops answers not used yet

} // namespace testing
} // namespace zelmora::platform
