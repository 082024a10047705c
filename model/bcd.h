#pragma once
// Packed BCD numbers of the clone image: most significant digit first, two digits a byte (the
// first in the high four bits). Frequencies use 8 digits in 4 bytes: 14552000 is 14 55 20 00.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zelmora {

// Writes the 2 * destination.size() lowest decimal digits of value (leading zeros; higher
// digits are dropped). A negative value is stored as 0.
void PackBcd(std::span<std::uint8_t> destination, std::int32_t value);

// Reads `digits` four-bit groups (at most 2 * source.size()), using groups of 10 to 15 as they
// are; with an odd count the low half of the last byte read is not used. A value too large for
// 32 bits (possible only beyond 9 digits) saturates at the largest 32-bit value.
std::int32_t UnpackBcd(std::span<const std::uint8_t> source, std::size_t digits);
// All digits of the source.
std::int32_t UnpackBcd(std::span<const std::uint8_t> source);

} // namespace zelmora
