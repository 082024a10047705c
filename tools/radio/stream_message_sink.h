#pragma once
// Prints the model's messages on standard error, prefixed with the program's name.

#include "model/message_sink.h"

#include <ostream>

namespace zelmora::radio {

class StreamMessageSink final : public MessageSink {
public:
    explicit StreamMessageSink(std::ostream& out) : out_(out) {}
    void showError(std::string_view message) override {
        out_ << "zelmora-radio: " << message << '\n';
        out_.flush();
    }

private:
    std::ostream& out_;
};

} // namespace zelmora::radio
