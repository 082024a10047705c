#pragma once
// Conversion between the Windows-1252 bytes that the document's texts are stored in and the
// UTF-8 that messages and the user interface use.

#include <string>
#include <string_view>

namespace zelmora {

// Every byte converts; the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so they convert back.
std::string Cp1252ToUtf8(std::string_view cp1252);

// A character without a Windows-1252 byte, and every malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// True when the whole text is well-formed UTF-8 (also for plain ASCII and the empty text).
bool IsValidUtf8(std::string_view text);

} // namespace zelmora
