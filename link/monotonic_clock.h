#pragma once
// A monotonic clock for the write's pauses, and the busy wait on it. The real clock is
// std::chrono::steady_clock; tests inject one that moves only when read.

#include <chrono>
#include <cstdint>

namespace zelmora::link {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::nanoseconds now() = 0;
    // The shortest pause the platform can time; no pause is shorter.
    virtual std::chrono::milliseconds smallestPeriod() const {
        return std::chrono::milliseconds(1);
    }
};

class SteadyMonotonicClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds now() override;
};

// The process-wide steady clock.
MonotonicClock& SystemMonotonicClock();

// Busy-waits until strictly more than `milliseconds` (at least the clock's smallest period) have
// passed on the clock. Nothing else runs meanwhile: the pauses are short and must be exact.
// A clock that goes backwards restarts the wait from its new reading.
void WaitMilliseconds(MonotonicClock& clock, std::uint32_t milliseconds);

} // namespace zelmora::link
