/*
 * Alters a finished stream in place, first the pairs and then the single bits, and records each
 * change as text. All draws come from one generator, so their number and order decide the result:
 * adding or moving a draw changes what a given seed damages.
 */
#include "tools/radio/line_damage.h"

#include "model/image_map.h"

#include <random>

namespace zelmora::standin {
namespace {

std::string ChangeText(std::size_t position, std::uint8_t before, std::uint8_t after) {
    return "byte " + std::to_string(position) + " " + HexByteText(before) + " -> " +
           HexByteText(after);
}

} // namespace

std::vector<std::string> DamageStream(CloneStream& stream, const LineDamage& damage) {
    // mt19937_64 gives the same sequence on every platform for a seed; the distributions are
    // avoided for the same reason.
    std::mt19937_64 random(damage.seed);
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<std::string> changes;

    constexpr std::size_t kFirst = img::kChecksumStart;
    constexpr std::size_t kSummed = kImageSize - kFirst;
    for (std::size_t k = 0; k < damage.corruptPairs; ++k) {
        const std::size_t up = kFirst + below(kSummed);
        // Draws from one place fewer and skips over up: with up at kFirst + 5, a draw of 5 becomes
        // 6, so the two never coincide.
        std::size_t down = kFirst + below(kSummed - 1);
        if (down >= up) {
            ++down; // a different byte
        }
        // Never 0, so both bytes change. They wrap modulo 256: with d = 10, 250 and 3 become 4 and
        // 249, and the sum stays 253.
        const auto d = static_cast<std::uint8_t>(1 + below(255));
        const std::uint8_t upBefore = stream[up];
        const std::uint8_t downBefore = stream[down];
        stream[up] = static_cast<std::uint8_t>(upBefore + d);
        stream[down] = static_cast<std::uint8_t>(downBefore - d);
        changes.push_back(ChangeText(up, upBefore, stream[up]));
        changes.push_back(ChangeText(down, downBefore, stream[down]));
    }
    for (std::size_t k = 0; k < damage.flippedBits; ++k) {
        const std::size_t position = below(kStreamSize);
        const std::uint8_t before = stream[position];
        stream[position] = static_cast<std::uint8_t>(before ^ (1u << below(8)));
        changes.push_back(ChangeText(position, before, stream[position]));
    }
    return changes;
}

} // namespace zelmora::standin
