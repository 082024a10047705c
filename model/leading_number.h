#pragma once
// The leading decimal number of a text, read the way the program's fields and settings always
// were: optional white space, an optional sign, digits. Text that does not start with a number
// gives 0; a number too large for int is clamped rather than overflowing.

#include <string_view>

namespace zelmora {

int LeadingDecimal(std::string_view text);

} // namespace zelmora
