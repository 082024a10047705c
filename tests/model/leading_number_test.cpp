// The leading number of a text, as fields and settings read it.

#include "model/leading_number.h"

#include <climits>
#include <gtest/gtest.h>

namespace zelmora {
namespace {

TEST(LeadingNumber, ReadsWhiteSpaceSignAndDigitsAndClampsToInt) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"42 minutes", 42},
        {" \t\n+7", 7},
        {"-15x", -15},
        {"COM3", 0}, // not a number at the start
        {"", 0},
        {"- 5", 0}, // the sign belongs to the digits
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeadingDecimal(c.text), c.expected) << '"' << c.text << '"';
    }
    // The wide reader saturates far above int, for the frequency fields.
    EXPECT_EQ(LeadingDecimal64("99999999999"), 99999999999);
    EXPECT_EQ(LeadingDecimal64("-99999999999999999999"), -kLeadingNumberLimit);
}

} // namespace
} // namespace zelmora
