#pragma once
// Field texts handed to the image's encoders. The radio's character set and the DTMF digits are
// plain ASCII; any other character becomes DEL, which neither set holds (so a name stores it as
// a blank and a number refuses it).

#include <QString>
#include <string>

namespace zelmora::paging {

inline std::string AsciiText(const QString& text) {
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        out.push_back(c < 0x7F ? static_cast<char>(c) : '\x7F');
    }
    return out;
}

inline QString FromAscii(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zelmora::paging
