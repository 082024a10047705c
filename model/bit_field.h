#pragma once
// A group of bits inside one byte of a block of bytes (the clone image, or one channel record
// of it), and reading and writing it while keeping the other bits of the byte: several
// settings share each byte.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zelmora {

struct BitField {
    std::size_t offset; // offset of the byte in its block
    unsigned shift;     // lowest bit of the field, bit 0 the least significant
    unsigned width;     // number of bits, 1 to 8

    constexpr std::uint8_t mask() const {
        return static_cast<std::uint8_t>(((1u << width) - 1u) << shift);
    }
};

inline unsigned GetBitField(std::span<const std::uint8_t> bytes, BitField field) {
    return static_cast<unsigned>((bytes[field.offset] & field.mask()) >> field.shift);
}

// Stores the low bits of `value` that fit the field.
inline void SetBitField(std::span<std::uint8_t> bytes, BitField field, unsigned value) {
    const auto kept = static_cast<unsigned>(bytes[field.offset] & ~field.mask());
    bytes[field.offset] = static_cast<std::uint8_t>(kept | ((value << field.shift) & field.mask()));
}

} // namespace zelmora
