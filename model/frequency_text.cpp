/*
 * Turns typed text into counts of 10 Hz and back into display text with integers alone, so no
 * floating-point rounding creeps in. ParseShift parses and rounds like a frequency, then lets
 * ShiftFromTyped settle the unit; the order matters because its limit applies to the rounded
 * number. The formatters split off the sign first and work on magnitudes.
 */
#include "model/frequency_text.h"

#include "model/leading_number.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace zelmora {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp(value, kInt32Min, kInt32Max));
}

// Formats a non-negative value as whole.fraction with the given number of fraction digits.
std::string FormatUnits(std::int64_t whole, std::int64_t fraction, int digits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld.%0*lld", static_cast<long long>(whole), digits,
                  static_cast<long long>(fraction));
    return buffer;
}

std::string FormatPositiveFrequency(std::int64_t v) {
    // 14552000 is a whole kilohertz and gives 145 and 520; 14551250 leaves 50 and gives 145 and
    // 5125, the last digit being cut off, not rounded.
    if (v % 100 == 0) {
        return FormatUnits(v / 100000, (v % 100000) / 100, 3);
    }
    return FormatUnits(v / 100000, (v % 100000) / 10, 4);
}

std::string FormatPositiveShift(std::int64_t s) {
    char buffer[48];
    if (s % 100 == 0 && s <= 99999) {
        std::snprintf(buffer, sizeof buffer, "%lld kHz", static_cast<long long>(s / 100));
        return buffer;
    }
    // From here on the text is in megahertz: 160000 leaves 60000 and shows 1.600, while 100000
    // leaves nothing and shows 1.
    if (s % 100 != 0) {
        return FormatUnits(s / 100000, (s % 100000) / 10, 4) + " MHz";
    }
    if (s % 100000 != 0) {
        return FormatUnits(s / 100000, (s % 100000) / 100, 3) + " MHz";
    }
    std::snprintf(buffer, sizeof buffer, "%lld MHz", static_cast<long long>(s / 100000));
    return buffer;
}

} // namespace

std::int32_t ParseFrequency(std::string_view text) {
    std::string buffer(text.substr(0, 19));
    std::transform(buffer.begin(), buffer.end(), buffer.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    bool kilohertz = false;
    if (const auto k = buffer.find('K'); k != std::string::npos) {
        kilohertz = true;
        buffer.erase(k);
    }
    if (const auto m = buffer.find('M'); m != std::string::npos) {
        buffer.erase(m);
    }
    std::int64_t fraction = 0;
    if (const auto dot = buffer.find('.'); dot != std::string::npos) {
        std::string fractionText = buffer.substr(dot + 1);
        buffer.erase(dot);
        // Trailing spaces must go before the zeros are added: "52 " becomes "52000", where "52 00"
        // would lose the scale. Digits past the fifth are cut.
        const auto last = fractionText.find_last_not_of(' ');
        fractionText.erase(last == std::string::npos ? 0 : last + 1);
        fractionText.resize(5, '0');
        fraction = LeadingDecimal64(fractionText);
    }
    std::int64_t whole = LeadingDecimal64(buffer);
    if (whole < 0 || fraction < 0) {
        whole = 0;
        fraction = 0;
    }
    // A fraction other than zero keeps the number in megahertz. A bare 145520 becomes kilohertz,
    // and 145520 * 100 is 14552000.
    if (fraction == 0 && whole > 9999) {
        kilohertz = true;
    }
    return ClampToInt32(kilohertz ? whole * 100 : whole * 100000 + fraction);
}

std::int32_t RoundFrequency(std::int32_t frequency) {
    // Widening first keeps the addition from overflowing: 14551275 becomes 14551300, 14551274
    // becomes 14551250.
    return ClampToInt32((static_cast<std::int64_t>(frequency) + 25) / 50 * 50);
}

std::string FormatFrequency(std::int32_t frequency) {
    const std::int64_t v = frequency;
    return v < 0 ? "-" + FormatPositiveFrequency(-v) : FormatPositiveFrequency(v);
}

std::int32_t ShiftFromTyped(std::int32_t rounded) {
    // 100 MHz and more is no repeater shift: such a number was kilohertz.
    constexpr std::int32_t kLargestMegahertzShift = 10000000;
    // "600" arrives as 60000000, and dividing by 1000 gives 60000, which is 600 kHz.
    return rounded >= kLargestMegahertzShift ? rounded / 1000 : rounded;
}

std::int32_t ParseShift(std::string_view text) {
    return ShiftFromTyped(RoundFrequency(ParseFrequency(text)));
}

std::string FormatShift(std::int32_t shift) {
    const std::int64_t s = shift;
    return s < 0 ? "-" + FormatPositiveShift(-s) : FormatPositiveShift(s);
}

} // namespace zelmora
