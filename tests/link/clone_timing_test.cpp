// The write's busy wait and the progress arithmetic.

#include "link/clone_progress.h"
#include "link/monotonic_clock.h"
#include "scripted_port.h"

#include <gtest/gtest.h>

namespace zelmora::link {
namespace {

using namespace std::chrono_literals;
using testing::SteppingClock;

TEST(WaitMilliseconds, LastsStrictlyLongerThanAskedAndAtLeastOneMillisecond) {
    struct Case {
        std::uint32_t asked;
        std::chrono::nanoseconds atLeast;
    };
    for (const Case c : {Case{0, 1ms}, Case{1, 1ms}, Case{2, 2ms}, Case{10, 10ms}}) {
        SteppingClock clock(10us);
        const auto before = clock.peek();
        WaitMilliseconds(clock, c.asked);
        const auto waited = clock.peek() - before;
        EXPECT_GT(waited, c.atLeast) << c.asked;
        EXPECT_LE(waited, c.atLeast + 30us) << c.asked;
    }
}

TEST(WaitMilliseconds, ClockGoingBackwardsRestartsTheWait) {
    class BackwardsOnce final : public MonotonicClock {
    public:
        std::chrono::nanoseconds now() override {
            readings_ += 1;
            if (readings_ == 3) {
                now_ -= 5s;
            } else {
                now_ += 100us;
            }
            return now_;
        }
        std::chrono::nanoseconds now_{10s};
        int readings_ = 0;
    } clock;
    WaitMilliseconds(clock, 2);
    // Restarted at 10.0001 - 5 s and ran more than 2 ms from there.
    EXPECT_GT(clock.now_, 5s + 2ms);
    EXPECT_LT(clock.now_, 5s + 3ms);
}

TEST(ProgressPercent, FollowsTheIndicatorArithmetic) {
    struct Case {
        std::int32_t position;
        int percent;
    };
    for (const Case c : {Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{1962, 50}, Case{3905, 99},
                         Case{3924, 100}, Case{3925, 100}, Case{10000, 100}}) {
        EXPECT_EQ(ProgressPercent(c.position, kCloneProgressRange), c.percent) << c.position;
    }
    EXPECT_EQ(ProgressPercent(5, 0), 0);
    EXPECT_EQ(ProgressFillWidth(50, 125), 63);
    EXPECT_EQ(ProgressFillWidth(100, 125), 125);
    EXPECT_EQ(ProgressFillWidth(0, 125), 0);
}

} // namespace
} // namespace zelmora::link
