#pragma once
// Small text helpers: blanks, hexadecimal digits, text made safe for a terminal.

#include <string>
#include <string_view>

namespace zelmora {

// True when every character is the blank 0x20 (tabs are not blanks); also for the empty text.
bool IsAllBlank(std::string_view text);
// Removes trailing blanks 0x20 in place.
void TrimTrailingBlanks(std::string& text);
// "0"-"9" give 0-9, "A"-"F" and "a"-"f" give 10-15, every other character 0.
int HexDigitValue(char16_t c);
// The text with the ASCII capitals made small, every other byte as it was.
std::string AsciiLower(std::string_view text);
// Whether the texts are the same but for the case of ASCII letters.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);
// The digit of the low four bits of v: "0"-"9", then capital "A"-"F".
char HexDigitChar(unsigned v);
// UTF-8 text from a file made safe for a terminal: every control character (C0, DEL, C1) becomes
// "?", so a comment or a radio name cannot move the cursor, retitle the window or break a line.
// With `keepLineBreaks`, "\n" stays (for the program's own multi-line messages).
std::string PrintableText(std::string_view utf8, bool keepLineBreaks = false);

} // namespace zelmora
