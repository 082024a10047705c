#pragma once
// A group of bits inside one byte of the clone image, and reading and writing it while keeping
// the other bits of the byte (several settings share each byte).

#include "model/radio_document.h"

#include <cstddef>
#include <cstdint>

namespace zelmora {

struct BitField {
    std::size_t offset; // image offset of the byte
    unsigned shift;     // lowest bit of the field, bit 0 the least significant
    unsigned width;     // number of bits, 1 to 8

    constexpr std::uint8_t mask() const {
        return static_cast<std::uint8_t>(((1u << width) - 1u) << shift);
    }
};

inline unsigned GetBitField(ConstCloneImage image, BitField field) {
    return static_cast<unsigned>((image[field.offset] & field.mask()) >> field.shift);
}

// Stores the low bits of `value` that fit the field.
inline void SetBitField(CloneImage image, BitField field, unsigned value) {
    const auto kept = static_cast<unsigned>(image[field.offset] & ~field.mask());
    image[field.offset] = static_cast<std::uint8_t>(kept | ((value << field.shift) & field.mask()));
}

} // namespace zelmora
