/*
 * Translates between text and the radio's symbol codes. AlphaSymbol and AlphaCode handle a single
 * symbol, and the field functions apply them byte by byte, with either blank padding or an end
 * mark. NearestAlphaText is a step before encoding: it reduces UTF-8 to characters that AlphaCode
 * knows, so that accented letters and dashes are not lost as blanks.
 */
#include "model/alpha_charset.h"

#include <algorithm>
#include <cctype>

namespace zelmora {
namespace {

// U+00C0 to U+00FF by their plain letter; '\0' where there is none (the signs × and ÷, Æ, Ð,
// Þ, ß and the like).
using namespace std::string_view_literals;
// The sv suffix keeps the embedded null characters in the length; a view made from a plain literal
// would end at the first one, after six letters.
constexpr std::string_view kLatin1Letters = "AAAAAA\0CEEEEIIII\0NOOOOO\0OUUUUY\0\0"
                                            "aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y"sv;
// One entry for each code point from U+00C0 to U+00FF, so that subtracting 0xC0 gives an index
// inside the table.
static_assert(kLatin1Letters.size() == 0x40);

char NearestSymbol(char32_t c) {
    // The range test must come before the cast: U+0141 cut down to one byte would be 0x41 and pass
    // for "A".
    if (c < 0x80 && AlphaCode(static_cast<char>(c))) {
        return static_cast<char>(c);
    }
    if (c >= 0xC0 && c <= 0xFF && kLatin1Letters[c - 0xC0] != '\0') {
        c = static_cast<unsigned char>(kLatin1Letters[c - 0xC0]);
        if (AlphaCode(static_cast<char>(c))) {
            return static_cast<char>(c);
        }
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(std::toupper(static_cast<int>(c)));
    }
    switch (c) {
    case '{':
        return '(';
    case '}':
    case ']':
        return ')';
    case '|':
        return '/';
    case 0x2010: // hyphens and dashes
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212: // minus sign
        return '-';
    default:
        return ' ';
    }
}

} // namespace

std::string NearestAlphaText(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        std::size_t size = lead < 0x80    ? 1
                           : lead >= 0xF0 ? 4
                           : lead >= 0xE0 ? 3
                           : lead >= 0xC0 ? 2
                                          : 1;
        size = std::min(size, utf8.size() - at);
        // The mask keeps the payload bits of the lead byte, 5, 4 or 3 of them for sizes 2, 3 and
        // 4. For the bytes C3 A9 it leaves 3, and the loop makes that 0xE9, which becomes "e".
        char32_t c = size == 1 ? lead : lead & (0x3F >> (size - 1));
        for (std::size_t i = 1; i < size; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        }
        // A stray continuation byte, or a lead byte cut off at the end of the text, goes in as
        // U+FFFD and gives a blank. Passed on as it is, a lone 0xE9 at the end would be taken for
        // an accented e.
        out += NearestSymbol(size == 1 && lead >= 0x80 ? U'\uFFFD' : c);
        at += size;
    }
    return out;
}

char AlphaSymbol(std::uint8_t code) {
    return code <= kAlphaHighestDecoded ? AlphaCharset[code] : '?';
}

std::optional<std::uint8_t> AlphaCode(char c) {
    const auto position = AlphaCharset.find(c);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    // The set has 86 symbols, so a position fits in a byte and cannot collide with the end mark
    // 0xFF.
    return static_cast<std::uint8_t>(position);
}

std::string AlphaDecodeFixed(std::span<const std::uint8_t> source) {
    std::string text;
    text.reserve(source.size());
    for (const auto code : source) {
        text += AlphaSymbol(code);
    }
    return text;
}

std::string AlphaDecodeTerminated(std::span<const std::uint8_t> source) {
    const auto end = std::find(source.begin(), source.end(), kAlphaEndMark);
    return AlphaDecodeFixed(source.first(static_cast<std::size_t>(end - source.begin())));
}

void AlphaEncodeFixed(std::span<std::uint8_t> destination, std::string_view text) {
    for (std::size_t i = 0; i < destination.size(); ++i) {
        // "AB" in a field of 5 is stored as 10, 11, 36, 36, 36; a longer text is cut without
        // notice.
        destination[i] = i < text.size() ? AlphaCode(text[i]).value_or(kAlphaBlank) : kAlphaBlank;
    }
}

void AlphaEncodeTerminated(std::span<std::uint8_t> destination, std::string_view text) {
    // Without a byte for the end mark nothing can be stored, and size() - 1 below would wrap
    // around.
    if (destination.empty()) {
        return;
    }
    // One byte is kept back for the end mark, so a field of 5 takes at most 4 codes: "AB" becomes
    // 10, 11, 0xFF, 0, 0.
    const std::size_t codes = std::min(text.size(), destination.size() - 1);
    for (std::size_t i = 0; i < codes; ++i) {
        destination[i] = AlphaCode(text[i]).value_or(kAlphaBlank);
    }
    destination[codes] = kAlphaEndMark;
    std::fill(destination.begin() + static_cast<std::ptrdiff_t>(codes) + 1, destination.end(),
              std::uint8_t{0});
}

} // namespace zelmora
