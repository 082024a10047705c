/*
 * Answers messages where no user is present: one sink records them, the other prints them, and
 * both fall back on SafeAnswer. showError builds a standard message and goes through the virtual
 * show(), so it reaches whichever sink is in use.
 */
#include "model/message_sink.h"

#include "model/text_util.h"

#include <ostream>

namespace zelmora {

MessageAnswer SafeAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel:
    case MessageButtons::ProceedCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

void MessageSink::showError(std::string_view text) {
    show(Message{std::string(text), std::string(kZelmoraCaption), MessageIcon::Stop,
                 MessageButtons::Ok, -1});
}

MessageAnswer CollectingMessageSink::show(const Message& message) {
    MessageAnswer answer = SafeAnswer(message.buttons);
    // Queued answers are used in order and not compared with the message's buttons. With two
    // queued, the third message gets the safe answer.
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    shown_.push_back({message, answer});
    return answer;
}

std::vector<std::string> CollectingMessageSink::messages() const {
    std::vector<std::string> texts;
    texts.reserve(shown_.size());
    for (const Shown& s : shown_) {
        texts.push_back(s.message.text);
    }
    return texts;
}

// Unused queued answers are dropped too, so queue new ones after this call.
void CollectingMessageSink::clear() {
    shown_.clear();
    answers_.clear();
}

MessageAnswer StreamMessageSink::show(const Message& message) {
    stream_ << prefix_ << PrintableText(message.text, true);
    // The empty test guards back(), which is undefined on an empty string.
    if (message.text.empty() || message.text.back() != '\n') {
        stream_ << '\n';
    }
    stream_.flush();
    return SafeAnswer(message.buttons);
}

} // namespace zelmora
