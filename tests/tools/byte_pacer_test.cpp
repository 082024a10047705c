// The stand-in's pacing: every byte takes its byte time on the line, one byte after another.
// The waits are checked for lower bounds only (the wait is a busy loop), with a byte time long
// enough to see; the rule itself is checked on given moments.

#include "tools/radio/byte_pacer.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace zelmora::standin::test {
namespace {

using namespace std::chrono_literals;
constexpr auto kLongByteTime = 40ms;

// How long one awaitSlot() takes.
Clock::duration Timed(BytePacer& pacer) {
    const auto began = Clock::now();
    pacer.awaitSlot(Clock::now());
    return Clock::now() - began;
}

TEST(BytePacer, AByteAfterAnIdleLineStillTakesItsByteTime) {
    BytePacer pacer(true, kLongByteTime);
    EXPECT_GE(Timed(pacer), kLongByteTime) << "the first byte";
    std::this_thread::sleep_for(3 * kLongByteTime);
    // The first echo of each block of a write comes after such a gap.
    EXPECT_GE(Timed(pacer), kLongByteTime) << "the first byte after the line was idle";
}

TEST(BytePacer, BytesHandedOverTogetherGoOneByteTimeApart) {
    BytePacer pacer(true, kLongByteTime);
    const auto began = Clock::now();
    for (int i = 0; i < 3; ++i) {
        pacer.awaitSlot(Clock::now());
    }
    EXPECT_GE(Clock::now() - began, 3 * kLongByteTime);
}

// One byte asked for: handed over at `handedOver`, asked for at `now`, through at `through`
// (microseconds after a start well past the clock's epoch; a byte time is 1000).
struct Byte {
    int handedOver;
    int now;
    int through;
};

struct PacingCase {
    std::string name;
    std::vector<Byte> bytes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.name;
}

class BytePacerRule : public ::testing::TestWithParam<PacingCase> {};

TEST_P(BytePacerRule, PutsEachByteWhereTheLineWouldCarryIt) {
    const Clock::time_point start = Clock::time_point{} + 1h;
    auto at = [&](int micros) { return start + std::chrono::microseconds(micros); };
    BytePacer pacer(true, 1000us);
    for (std::size_t i = 0; i < GetParam().bytes.size(); ++i) {
        const Byte& byte = GetParam().bytes[i];
        EXPECT_EQ(pacer.take(at(byte.handedOver), at(byte.now)) - start, at(byte.through) - start)
            << "byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BytePacerRule,
    ::testing::Values(
        PacingCase{"FirstByteTakesItsByteTime", {{0, 0, 1000}}},
        PacingCase{"FirstByteAskedForLateTakesItsByteTimeFromThen", {{0, 250, 1250}}},
        // Each echo is asked for a little after the previous one is through (the write of
        // it took that long): the run keeps its pace all the same.
        PacingCase{"RunHandedOverTogetherStaysOnPace",
                   {{0, 10, 1010}, {0, 1030, 2010}, {0, 2030, 3010}, {0, 3030, 4010}}},
        PacingCase{"ByteHeardWhileTheLineIsBusyFollowsTheRun", {{0, 0, 1000}, {500, 500, 2000}}},
        PacingCase{"ByteHeardAfterTheLineWentFreeTakesItsByteTimeFromThen",
                   {{0, 0, 1000}, {1500, 1500, 2500}}},
        PacingCase{"ByteAfterAnIdleLineTakesItsByteTime", {{0, 0, 1000}, {10000, 10000, 11000}}},
        // The caller was held up for three byte times after byte 0: the bytes it still has do
        // not go out in a burst.
        PacingCase{"BytesAfterAStallDoNotCatchUp",
                   {{0, 0, 1000}, {0, 4000, 5000}, {0, 5000, 6000}}}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

TEST(BytePacer, UnpacedBytesAreThroughAtOnce) {
    BytePacer pacer(false, 10s);
    EXPECT_LT(Timed(pacer), 5s);
}

} // namespace
} // namespace zelmora::standin::test
