#pragma once
// The radio's own 86-symbol character set for alpha tags, autodial names and the CW
// identification text. A symbol's code is its position in AlphaCharset. Decoding knows only
// codes 0 to 84: 85 (the small z) and every higher code read as "?".
//
// Two field forms:
//   fixed       n codes, blank-padded (code 36), no end mark;
//   terminated  n + 1 bytes: the codes, the end mark 0xFF, then zero bytes to the end.
//
// Texts are single-byte characters (Windows-1252 as in the document, so ASCII for this set);
// a character that is not in the set is stored as a blank.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelmora {

inline constexpr std::string_view AlphaCharset =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/^#[:!?%&_$~\\;<>@abcdefghijklmnopqrstuvwxyz";
inline constexpr std::uint8_t kAlphaBlank = 36;
inline constexpr std::uint8_t kAlphaHighestDecoded = 84;
inline constexpr std::uint8_t kAlphaEndMark = 0xFF;

// The symbol of a code, "?" for codes above 84.
char AlphaSymbol(std::uint8_t code);
// The code of a character, or nothing when it is not in the set.
std::optional<std::uint8_t> AlphaCode(char c);

// A name in UTF-8 spelled with the set's symbols, character by character: a symbol of the
// set stays; a letter with an accent becomes its plain letter; a small letter without a
// symbol its capital; a few look-alikes their nearest symbol ("{" "(", "]" ")", a dash "-");
// anything else a blank.
std::string NearestAlphaText(std::string_view utf8);

// One character per source byte.
std::string AlphaDecodeFixed(std::span<const std::uint8_t> source);
// Stops before the first 0xFF or after all source bytes; pass the n code bytes of the field.
std::string AlphaDecodeTerminated(std::span<const std::uint8_t> source);

// Fills all of `destination` (n codes): the text's first n characters, then blanks.
void AlphaEncodeFixed(std::span<std::uint8_t> destination, std::string_view text);
// `destination` is the whole field of n + 1 bytes: at most n codes, 0xFF, zero bytes.
void AlphaEncodeTerminated(std::span<std::uint8_t> destination, std::string_view text);

} // namespace zelmora
