/*
 * Converts text between Windows-1252 and UTF-8 by way of code points, and checks UTF-8. One table
 * serves both directions: it is indexed by byte when decoding and searched by code point when
 * encoding. The strict UTF-8 decoder is shared by the check, which stops at the first error, and
 * by the conversion, which puts a question mark and goes on.
 */
#include "model/cp1252.h"

#include <array>
#include <cstdint>

namespace zelmora {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, so c must not exceed 0xFFFF; the table entries and Latin-1 bytes
// passed here stay below that. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code points 0x80 to 0x9F are not taken over directly, because those bytes mean other
// characters: U+0081 is found in the table and gives 0x81, while U+0080 is not there and gives
// "?".
char ByteFor(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Decodes one UTF-8 sequence at `pos`; returns the code point, or nothing for a malformed
// sequence (then `pos` moves past the first byte only).
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& out) {
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this many bytes. It serves to refuse overlong forms: C0
    // 80 decodes to 0, which is below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return false;
    }
    // Checked before the loop reads the following bytes, so a sequence cut off at the end of the
    // text is malformed and not read past the end.
    if (text.size() - pos < length) {
        ++pos;
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Besides overlong forms this refuses values above the Unicode range and the surrogates, which
    // UTF-8 may not encode.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += length;
    out = c;
    return true;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size()) {
        if (static_cast<std::uint8_t>(text[pos]) < 0x80) {
            ++pos;
        } else if (!DecodeUtf8(text, pos, c)) {
            return false;
        }
    }
    return true;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    // Text is mostly ASCII, the same in both: runs of it are copied whole.
    std::size_t pos = 0;
    while (pos < cp1252.size()) {
        std::size_t end = pos;
        while (end < cp1252.size() && static_cast<std::uint8_t>(cp1252[end]) < 0x80) {
            ++end;
        }
        out.append(cp1252.substr(pos, end - pos));
        if (end == cp1252.size()) {
            break;
        }
        const auto byte = static_cast<std::uint8_t>(cp1252[end]);
        // Byte 0x80 is entry 0 of the table; from 0xA0 on the byte is its own code point, so 0xE9
        // becomes C3 A9.
        AppendUtf8(out, byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
        pos = end + 1;
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        // A failed decode moves on by one byte, so the loop always advances and a broken sequence
        // can give several question marks: E2 82 at the end of the text gives two.
        out += DecodeUtf8(utf8, pos, c) ? ByteFor(c) : '?';
    }
    return out;
}

} // namespace zelmora
