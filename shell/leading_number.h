#pragma once
// The leading decimal number of a text, read the way the program's fields and settings always
// were: optional blanks, an optional sign, digits. Text that does not start with a number gives
// 0; a number too large for int is clamped rather than overflowing.

#include <QString>

namespace zelmora::shell {

int LeadingDecimal(const QString& text);

} // namespace zelmora::shell
