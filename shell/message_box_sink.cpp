/*
 * Passes an error text to the platform's message box with its explicit length, since a string_view
 * need not end in a null.
 */
#include "shell/message_box_sink.h"

#include "platform/message_box.h"

#include <QString>

namespace zelmora::shell {

void MessageBoxSink::showError(std::string_view utf8) {
    platform::showMessage(
        owner_, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())),
        QStringLiteral("Zelmora"), platform::MessageIcon::Stop, platform::MessageButtons::Ok);
}

} // namespace zelmora::shell
