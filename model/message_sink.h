#pragma once
// How model operations report a failure the user must see. The GUI shows each message in a
// message box (caption "Zelmora", stop icon, owned by the window it was given); the command-line
// tool prints it on standard error.

#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showError(std::string_view message) = 0;
};

// Keeps the messages; for callers that decide later what to do with them, and for tests.
class CollectingMessageSink final : public MessageSink {
public:
    void showError(std::string_view message) override { messages_.emplace_back(message); }
    const std::vector<std::string>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::vector<std::string> messages_;
};

} // namespace zelmora
