/*
 * Parses in one pass from left to right, stopping at the first character that doesn't fit, and
 * applies the sign last.
 */
#include "shell/leading_number.h"

#include <limits>

namespace zelmora::shell {

int LeadingDecimal(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r' ||
                     text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    // One more than the int maximum, so that the magnitude of the int minimum still fits.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Further digits are consumed but not added once the limit is reached, so value can't
        // overflow however long the text.
        if (value < kLimit)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    if (value > kLimit)
        value = kLimit;
    if (negative)
        return static_cast<int>(-value);
    // With a 32-bit int, "3000000000" gives 2147483647 and "-3000000000" gives -2147483648.
    return static_cast<int>(value == kLimit ? kLimit - 1 : value);
}

} // namespace zelmora::shell
