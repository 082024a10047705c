#include "link/monotonic_clock.h"

#include <algorithm>
#include <thread>

namespace zelmora::link {

namespace {

// Wide enough for a timer's slack and a wake-up on an idle system; a loaded one widens it.
constexpr std::chrono::nanoseconds kLeastMargin = std::chrono::microseconds(200);
// The write spins at most this long per pause: 0.25 s in all, under 4 % of its time.
constexpr std::chrono::nanoseconds kMostMargin = std::chrono::microseconds(1000);
constexpr std::chrono::nanoseconds kMarginHeadroom = std::chrono::microseconds(100);

} // namespace

std::chrono::nanoseconds SteadyMonotonicClock::now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyMonotonicClock::sleepFor(std::chrono::nanoseconds span) {
    const auto before = now();
    std::this_thread::sleep_for(span);
    noteSleep(span, now() - before);
}

void SteadyMonotonicClock::noteSleep(std::chrono::nanoseconds asked,
                                     std::chrono::nanoseconds took) {
    // One late wake-up counts for a while: it fades by an eighth on every sleep.
    lateness_ = std::max(took - asked, lateness_ - lateness_ / 8);
}

std::chrono::nanoseconds SteadyMonotonicClock::wakeUpMargin() const {
    return std::clamp(lateness_ + kMarginHeadroom, kLeastMargin, kMostMargin);
}

MonotonicClock& SystemMonotonicClock() {
    static SteadyMonotonicClock clock;
    return clock;
}

void WaitMilliseconds(MonotonicClock& clock, std::uint32_t milliseconds) {
    const auto period =
        std::max<std::chrono::nanoseconds>(clock.smallestPeriod(), std::chrono::milliseconds(1));
    const auto wanted =
        std::max<std::chrono::nanoseconds>(std::chrono::milliseconds(milliseconds), period);
    auto start = clock.now();
    for (;;) {
        const auto now = clock.now();
        if (now < start) {
            start = now;
        }
        const auto passed = now - start;
        if (passed > wanted) {
            return;
        }
        const auto sleepable = wanted - passed - clock.wakeUpMargin();
        if (sleepable > std::chrono::nanoseconds::zero()) {
            clock.sleepFor(sleepable);
        }
    }
}

} // namespace zelmora::link
