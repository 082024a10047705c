#pragma once
// Small text helpers shared by the dialogs: blanks and hexadecimal digits.

#include <string>
#include <string_view>

namespace zelmora {

// True when every character is the blank 0x20 (tabs are not blanks); also for the empty text.
bool IsAllBlank(std::string_view text);
// Removes trailing blanks 0x20 in place.
void TrimTrailingBlanks(std::string& text);
// "0"-"9" give 0-9, "A"-"F" and "a"-"f" give 10-15, every other character 0.
int HexDigitValue(char16_t c);
// The digit of the low four bits of v: "0"-"9", then capital "A"-"F".
char HexDigitChar(unsigned v);

} // namespace zelmora
