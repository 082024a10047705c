// The stand-in's pacing: every byte takes its byte time on the line, one byte after another.
// Only lower bounds are checked (the wait is a busy loop), with a byte time long enough to see.

#include "tools/radio/byte_pacer.h"

#include <gtest/gtest.h>
#include <thread>

namespace zelmora::radio::test {
namespace {

using namespace std::chrono_literals;
constexpr auto kLongByteTime = 40ms;

// How long one awaitSlot() takes.
Clock::duration Timed(BytePacer& pacer) {
    const auto began = Clock::now();
    pacer.awaitSlot();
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
        pacer.awaitSlot();
    }
    EXPECT_GE(Clock::now() - began, 3 * kLongByteTime);
}

TEST(BytePacer, UnpacedBytesAreThroughAtOnce) {
    BytePacer pacer(false, 10s);
    EXPECT_LT(Timed(pacer), 5s);
}

} // namespace
} // namespace zelmora::radio::test
