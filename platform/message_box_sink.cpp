/*
 * Converts a message's UTF-8 strings to Qt strings and returns the answer showMessage gives for
 * them.
 */
#include "platform/message_box.h"

namespace zelmora::platform {

MessageAnswer MessageBoxSink::show(const Message& message) {
    return showMessage(owner_, QString::fromStdString(message.text),
                       QString::fromStdString(message.caption), message.icon, message.buttons);
}

} // namespace zelmora::platform
