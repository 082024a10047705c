#pragma once
// A noisy line on the sending radio's side: what the program receives differs from what the
// radio sent, as the radio computed its checksum byte over the image it holds.
//
//   corrupt pair   one image byte raised by d and another lowered by d (both inside the
//                  checksum): the sum, and so the checksum byte, still match;
//   flip bit       one bit of the stream (image or checksum byte) inverted.
//
// The places and amounts come from a seed, so a run can be repeated.

#include "tools/radio/clone_stream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zelmora::standin {

struct LineDamage {
    std::size_t corruptPairs = 0;
    std::size_t flippedBits = 0;
    std::uint64_t seed = 1;
    bool any() const { return corruptPairs > 0 || flippedBits > 0; }
};

// Damages the stream in place; returns one line for each change ("byte 1234 0x14 -> 0x2B").
std::vector<std::string> DamageStream(CloneStream& stream, const LineDamage& damage);

} // namespace zelmora::standin
