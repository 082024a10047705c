// The write's pauses and the progress arithmetic.

#include "link/clone_progress.h"
#include "link/monotonic_clock.h"
#include "scripted_port.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zelmora::link {
namespace {

using namespace std::chrono_literals;
using testing::SteppingClock;

// Checks the pause function on clocks whose time moves only when they are read or told to sleep,
// so the bounds hold on a loaded machine too. The clocks cover plain stepping, a jump backwards,
// and sleeps that end on time, late or early. The real clock's wake-up margin is tested by feeding
// it made-up sleep results, and the progress functions with fixed positions.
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
        // Starting from 10 s, the readings are 10.0001, 10.0002 and then 5.0002 s, after which
        // time moves on by 100 us a reading. A wait that kept its first end time would need some 5
        // s more of readings.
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
    // The upper bound shows that the wait began again from the earlier time and did not run on
    // towards the old end.
    EXPECT_LT(clock.now_, 5s + 3ms);
}

// Sleeps by moving its time on: by what was asked, times `share`, plus `lateness`.
class SleepingClock final : public MonotonicClock {
public:
    SleepingClock(double share, std::chrono::nanoseconds lateness)
        : share_(share), lateness_(lateness) {}
    std::chrono::nanoseconds now() override {
        // Every reading costs 10 us, so a spinning loop comes to its end and its length can be
        // counted in readings.
        now_ += kStep;
        ++readingsSinceSleep;
        return now_;
    }
    void sleepFor(std::chrono::nanoseconds span) override {
        // A wait with nothing left to sleep must not call this at all.
        EXPECT_GT(span, 0ns);
        sleptUntil = std::max(sleptUntil, now_ + span);
        // A sleep of 1.8 ms moves time by 0.9 ms at a share of 0.5, and by 1.95 ms at a share of 1
        // with 150 us of lateness. The product is a floating-point duration, hence the cast.
        now_ += std::chrono::duration_cast<std::chrono::nanoseconds>(span * share_) + lateness_;
        readingsSinceSleep = 0;
    }
    std::chrono::nanoseconds wakeUpMargin() const override { return kMargin; }

    static constexpr std::chrono::nanoseconds kStep = 10us;
    static constexpr std::chrono::nanoseconds kMargin = 200us;
    std::chrono::nanoseconds now_{1s};
    std::chrono::nanoseconds sleptUntil{}; // the latest end of a sleep asked for
    int readingsSinceSleep = 0;

private:
    double share_;
    std::chrono::nanoseconds lateness_;
};

TEST(WaitMilliseconds, SleepsUntilTheWakeUpMarginAndSpinsOnlyTheRest) {
    struct Case {
        const char* name;
        double share;
        std::chrono::nanoseconds lateness;
    };
    // A lateness of 150 us still fits in the 200 us margin. Waking early leaves time over, which
    // must be slept again and not spun.
    for (const Case c : {Case{"wakes on time", 1.0, 0ns}, Case{"wakes a little late", 1.0, 150us},
                         Case{"wakes early", 0.5, 0ns}}) {
        for (const std::uint32_t asked : {0u, 2u, 10u}) {
            const auto wanted = std::chrono::milliseconds(std::max(asked, 1u));
            SleepingClock clock(c.share, c.lateness);
            const auto before = clock.now_;
            WaitMilliseconds(clock, asked);
            const auto waited = clock.now_ - before;
            EXPECT_GT(waited, wanted) << c.name << ", " << asked;
            EXPECT_LE(waited, wanted + 3 * SleepingClock::kStep) << c.name << ", " << asked;
            // For 2 ms no sleep may be asked to end later than 1.81 ms after the start: 2 ms less
            // the margin, plus one clock step.
            EXPECT_LE(clock.sleptUntil - before,
                      wanted - SleepingClock::kMargin + SleepingClock::kStep)
                << c.name << ", " << asked << ": a sleep reached into the margin";
            // At most 230 us of spinning, which is 23 readings since the last sleep.
            EXPECT_LE(clock.readingsSinceSleep * SleepingClock::kStep,
                      SleepingClock::kMargin + 3 * SleepingClock::kStep)
                << c.name << ", " << asked << ": spun longer than the margin";
        }
    }
}

TEST(SteadyClockWakeUpMargin, WidensAfterALateWakeUpAndNarrowsAgainWhenSleepsAreOnTime) {
    SteadyMonotonicClock clock;
    const auto least = clock.wakeUpMargin();
    EXPECT_GE(least, 100us) << "a timer's slack alone is 50 us";
    // Asked for 1 ms and took 1.6 ms: the margin must now cover a lateness of 600 us.
    clock.noteSleep(1ms, 1ms + 600us);
    EXPECT_GT(clock.wakeUpMargin(), 600us);
    for (int i = 0; i < 100; ++i) {
        clock.noteSleep(1ms, 1ms + 20us);
    }
    EXPECT_EQ(clock.wakeUpMargin(), least);
    clock.noteSleep(1ms, 1s);
    // The sleep was 999 ms late, yet the margin stays capped.
    EXPECT_LE(clock.wakeUpMargin(), 2ms) << "a stall must not turn the pauses into spins";
}

TEST(ProgressPercent, FollowsTheIndicatorArithmetic) {
    struct Case {
        std::int32_t position;
        int percent;
    };
    // The change from 0 to 1 between positions 19 and 20 lies at about half a percent, so the
    // value is rounded, not cut off. Positions past the end stay at 100.
    for (const Case c : {Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{1962, 50}, Case{3905, 99},
                         Case{3924, 100}, Case{3925, 100}, Case{10000, 100}}) {
        EXPECT_EQ(ProgressPercent(c.position, kCloneProgressRange), c.percent) << c.position;
    }
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(ProgressPercent(5, 0), 0);
    // Half of 125 is 62.5, which rounds up.
    EXPECT_EQ(ProgressFillWidth(50, 125), 63);
    EXPECT_EQ(ProgressFillWidth(100, 125), 125);
    EXPECT_EQ(ProgressFillWidth(0, 125), 0);
}

} // namespace
} // namespace zelmora::link
