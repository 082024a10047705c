// The leading number of a text, as fields and settings read it.

#include "model/leading_number.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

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

TEST(WholeNumber, TakesOnlyDigitsAndSaturates) {
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* text;
        std::optional<std::uint64_t> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"250", 250},
        {"", std::nullopt},
        {"+5", std::nullopt},
        {"-5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5s", std::nullopt},
        {"18446744073709551615", kMax},
        {"99999999999999999999999", kMax}, // too large is still a number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace zelmora
