#pragma once
// A monotonic clock for the write's pauses, and the wait on it. The real clock is
// std::chrono::steady_clock; tests inject one that moves only when read (or when it sleeps).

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
    // Gives the processor away for about `span`: it may come back early or late. A clock that
    // cannot sleep returns at once, and the wait spins instead.
    virtual void sleepFor(std::chrono::nanoseconds /*span*/) {}
    // How long before a deadline a sleep has to end so that waking up late does not overshoot
    // it; the wait spins only this last stretch.
    virtual std::chrono::nanoseconds wakeUpMargin() const { return {}; }
};

// Learns how late its sleeps wake up and keeps the margin above that. One thread at a time: the
// one that runs the write.
class SteadyMonotonicClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds now() override;
    void sleepFor(std::chrono::nanoseconds span) override;
    std::chrono::nanoseconds wakeUpMargin() const override;

    // The margin's rule alone: a sleep of `asked` took `took`.
    void noteSleep(std::chrono::nanoseconds asked, std::chrono::nanoseconds took);

private:
    std::chrono::nanoseconds lateness_{}; // the recent worst, fading
};

// The process-wide steady clock.
MonotonicClock& SystemMonotonicClock();

// Waits until strictly more than `milliseconds` (at least the clock's smallest period) have
// passed on the clock: sleeps until the clock's wake-up margin before the end, then spins the
// rest, so the pause is exact without burning the processor throughout.
// A clock that goes backwards restarts the wait from its new reading.
void WaitMilliseconds(MonotonicClock& clock, std::uint32_t milliseconds);

} // namespace zelmora::link
