#pragma once
// Shows the messages of model operations in a message box owned by a given window: caption
// "Zelmora", stop icon, OK.

#include "model/message_sink.h"

class QWidget;

namespace zelmora::shell {

class MessageBoxSink final : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* owner) : owner_(owner) {}
    void showError(std::string_view utf8) override;

private:
    QWidget* owner_;
};

} // namespace zelmora::shell
