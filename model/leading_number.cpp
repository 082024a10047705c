/*
 * Decimal parsers that saturate where plain arithmetic would overflow. LeadingDecimal narrows the
 * result of LeadingDecimal64, while WholeNumber scans by itself and gives nothing at the first
 * character that is not a digit.
 */
#include "model/leading_number.h"

#include <algorithm>
#include <limits>

namespace zelmora {
namespace {

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::int64_t LeadingDecimal64(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsCSpace(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Capping after each digit keeps the next product near 10 * 2^40, well inside 64 bits,
        // however many digits follow.
        value = std::min(value * 10 + (text[pos] - '0'), kLeadingNumberLimit);
    }
    return negative ? -value : value;
}

int LeadingDecimal(std::string_view text) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(LeadingDecimal64(text), kMin, kMax));
}

std::optional<std::uint64_t> WholeNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, because unsigned arithmetic would wrap. A value that reached
        // kMax stays there, and later characters are still checked for being digits.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

} // namespace zelmora
