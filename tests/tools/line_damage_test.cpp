// The stand-in's damaging line: a corrupted pair keeps the checksum, flipped bits are the bits
// asked for, and a seed repeats its damage.

#include "model/clone_checksum.h"
#include "tests/support/pattern_documents.h"
#include "tools/radio/line_damage.h"

#include <bit>
#include <gtest/gtest.h>

namespace zelmora::standin::test {
namespace {

CloneStream Sample() {
    return MakeCloneStream(test_support::RadioLikePatternDocument(3), false);
}

// Positions come out in ascending order, so places[0] is the lowest. Only the length of a bounds
// the loop, so b must be at least as long.
std::vector<std::size_t> Changed(const CloneStream& a, const CloneStream& b) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            places.push_back(i);
        }
    }
    return places;
}

TEST(LineDamage, ACorruptedPairKeepsTheSumAndChangesTwoSummedBytes) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const CloneStream sent = Sample();
        CloneStream received = sent;
        const auto changes = DamageStream(received, {1, 0, seed});
        const auto places = Changed(sent, received);
        // An ASSERT, because both places are indexed below. As they ascend, a lower bound on the
        // first and an upper bound on the second cover both.
        ASSERT_EQ(places.size(), 2u);
        EXPECT_EQ(changes.size(), 2u);
        EXPECT_GE(places[0], 4u) << "bytes 0 to 3 are outside the checksum";
        EXPECT_LT(places[1], kImageSize) << "the checksum byte is left alone";
        // Summing the damaged image again and matching the byte that arrived shows that the
        // checksum cannot reveal this damage.
        ConstCloneImage image(received.data(), kImageSize);
        EXPECT_EQ(CloneChecksum(image), received[kChecksumPosition]);
    }
}

TEST(LineDamage, FlippedBitsAreSingleBitsAnywhereInTheStream) {
    bool checksumByteHit = false;
    // The checksum is a single byte of the stream, so it takes many seeds before one lands on it;
    // a smaller range could miss it.
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        const CloneStream sent = Sample();
        CloneStream received = sent;
        DamageStream(received, {0, 1, seed});
        const auto places = Changed(sent, received);
        ASSERT_EQ(places.size(), 1u) << seed;
        // XOR keeps the bits that differ: 0x55 and 0x54 give 0x01, a count of 1. The cast is
        // needed because XOR yields an int and std::popcount takes only unsigned types.
        EXPECT_EQ(std::popcount(static_cast<unsigned>(sent[places[0]] ^ received[places[0]])), 1);
        checksumByteHit = checksumByteHit || places[0] == kChecksumPosition;
    }
    EXPECT_TRUE(checksumByteHit);
}

TEST(LineDamage, TheSeedDecidesTheDamage) {
    CloneStream a = Sample();
    CloneStream b = Sample();
    CloneStream c = Sample();
    // DamageStream alters its argument and also returns its changes, so the reports are compared
    // here and the streams below.
    EXPECT_EQ(DamageStream(a, {1, 2, 5}), DamageStream(b, {1, 2, 5}));
    EXPECT_EQ(a, b);
    DamageStream(c, {1, 2, 6});
    EXPECT_NE(a, c);
    CloneStream untouched = Sample();
    EXPECT_TRUE(DamageStream(untouched, {}).empty());
    EXPECT_EQ(untouched, Sample());
}

} // namespace
} // namespace zelmora::standin::test
