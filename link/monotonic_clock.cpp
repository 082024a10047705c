#include "link/monotonic_clock.h"

#include <algorithm>

namespace zelmora::link {

std::chrono::nanoseconds SteadyMonotonicClock::now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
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
        if (now - start > wanted) {
            return;
        }
    }
}

} // namespace zelmora::link
