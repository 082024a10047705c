#include "platform/text_codec.h"

#include "model/cp1252.h"

namespace zelmora::platform {

// The code page itself lives in the model; this only crosses between UTF-8 and QString.
QString fromCp1252(std::string_view bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string toCp1252(const QString& text) {
    // A lone surrogate becomes U+FFFD on the way to UTF-8, and so "?" like any other character
    // without a byte.
    return Utf8ToCp1252(text.toStdString());
}

} // namespace zelmora::platform
