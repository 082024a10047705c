#pragma once
// How operations and dialog logic report what the user must see. A message carries everything a
// message box needs (text, caption, icon, buttons) and the field the dialog focuses afterwards.
// The GUI shows a box owned by a window; the command-line tools print the text on standard error
// and take the safe answer; tests answer in advance and read back what was shown.

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

enum class MessageIcon { None, Stop, Information, Question };
// ProceedCancel: a step the user may take against advice ("Write anyway"): the proceed button
// answers Yes and is not the default; Cancel is.
enum class MessageButtons { Ok, YesNo, YesNoCancel, RetryCancel, ProceedCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel, Retry };

inline constexpr std::string_view kZelmoraCaption = "Zelmora";

struct Message {
    std::string text;    // UTF-8
    std::string caption; // empty: the platform's caption for a box without one ("Error")
    MessageIcon icon = MessageIcon::Stop;
    MessageButtons buttons = MessageButtons::Ok;
    int focusId = -1; // the control the dialog puts the focus on afterwards; -1 for none
};

// The answer of a box that nobody is there to answer: Cancel where the box has it, else No,
// else OK, so that an unattended run never confirms a destructive step.
MessageAnswer SafeAnswer(MessageButtons buttons);

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const Message& message) = 0;
    // A failure of a file or document operation: caption "Zelmora", stop icon, OK.
    void showError(std::string_view text);
};

// Keeps what was shown and answers from a queue (the safe answer once it is empty); for callers
// that decide later what to do with the messages, and for tests.
class CollectingMessageSink final : public MessageSink {
public:
    struct Shown {
        Message message;
        MessageAnswer answer;
    };
    MessageAnswer show(const Message& message) override;
    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> messages() const; // the texts, in order
    void clear();

private:
    std::vector<Shown> shown_;
    std::deque<MessageAnswer> answers_;
};

// Prints each text on a stream (after `prefix`, then a line break) and takes the safe answer.
class StreamMessageSink final : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& stream, std::string prefix = {})
        : stream_(stream), prefix_(std::move(prefix)) {}
    MessageAnswer show(const Message& message) override;

private:
    std::ostream& stream_;
    std::string prefix_;
};

} // namespace zelmora
