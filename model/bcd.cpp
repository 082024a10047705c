/*
 * Converts between integers and packed decimal digits, two to a byte.
 */
#include "model/bcd.h"

#include <algorithm>
#include <limits>

namespace zelmora {

void PackBcd(std::span<std::uint8_t> destination, std::int32_t value) {
    std::uint32_t rest = value < 0 ? 0u : static_cast<std::uint32_t>(value);
    // Fills from the last byte backwards, lowest digits first: 123 in two bytes gives 01 23.
    for (std::size_t i = destination.size(); i-- > 0;) {
        const auto low = rest % 10;
        rest /= 10;
        const auto high = rest % 10;
        rest /= 10;
        destination[i] = static_cast<std::uint8_t>((high << 4) | low);
    }
}

std::int32_t UnpackBcd(std::span<const std::uint8_t> source, std::size_t digits) {
    digits = std::min(digits, source.size() * 2);
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (std::size_t k = 0; k < digits; ++k) {
        const auto byte = source[k / 2];
        value = value * 10 + (k % 2 == 0 ? byte >> 4 : byte & 0x0F);
        // Tested after each digit, so the 64-bit `value` is at most the 32-bit limit before the
        // next multiplication and cannot overflow.
        if (value > kMax) {
            return static_cast<std::int32_t>(kMax);
        }
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t UnpackBcd(std::span<const std::uint8_t> source) {
    return UnpackBcd(source, source.size() * 2);
}

} // namespace zelmora
