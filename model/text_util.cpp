/*
 * Provides small, stateless text helpers that work on bytes or single characters. Case changes
 * cover ASCII letters alone and do not depend on the locale, so the bytes of multi-byte UTF-8
 * characters pass through unchanged.
 */
#include "model/text_util.h"

#include <algorithm>

namespace zelmora {

bool IsAllBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

void TrimTrailingBlanks(std::string& text) {
    const auto last = text.find_last_not_of(' ');
    // With nothing but blanks there is no last character to keep, and erasing from 0 empties the
    // text.
    text.erase(last == std::string::npos ? 0 : last + 1);
}

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    // An invalid character gives the same result as the digit 0, so a caller that must tell them
    // apart has to check beforehand.
    return 0;
}

char HexDigitChar(unsigned v) {
    return "0123456789ABCDEF"[v & 0x0F];
}

std::string PrintableText(std::string_view utf8, bool keepLineBreaks) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // In UTF-8 the C1 controls are the pairs 0xC2 0x80 to 0xC2 0x9F. The length test keeps a
        // lone 0xC2 at the end from reading past the text.
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c1) {
            text += '?';
            // Skips the second byte of the pair, so that one control character becomes one "?".
            ++i;
        } else if ((byte < 0x20 && !(keepLineBreaks && byte == '\n')) || byte == 0x7F) {
            text += '?';
        } else {
            text += static_cast<char>(byte);
        }
    }
    return text;
}

namespace {

char AsciiLowerChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLowerChar);
    return lower;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes the length from a and would otherwise
    // run past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLowerChar(x) == AsciiLowerChar(y);
           });
}

} // namespace zelmora
