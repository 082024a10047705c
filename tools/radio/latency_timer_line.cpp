/*
 * Collects what the radio writes in held_ and hands it to the wrapped line in one burst once the
 * timer has fired. No thread runs the timer: waitForInput, readAvailable, writeAll and
 * unreadByProgram look at it, so held bytes move on only during one of these calls.
 */
#include "tools/radio/latency_timer_line.h"

namespace zelmora::standin {
namespace {

// How long a burst passed on outside the session's own waits may wait for the program to read.
constexpr auto kReleaseLimit = std::chrono::seconds(1);

} // namespace

LatencyTimerLine::LatencyTimerLine(std::unique_ptr<RadioLine> line, Clock::duration latency)
    : line_(std::move(line)), latency_(latency), nextFiring_(Clock::now() + latency) {}

bool LatencyTimerLine::fired(Clock::time_point now) {
    if (now < nextFiring_) {
        return false;
    }
    // Steps past now in whole periods, which keeps the rhythm: with 16 ms, a firing due at 16 and
    // now = 50, it adds 48 and gives 64.
    nextFiring_ += ((now - nextFiring_) / latency_ + 1) * latency_;
    return true;
}

LineStatus LatencyTimerLine::releaseIfFired(const Deadline& deadline) {
    // fired() comes first so that the timer moves on even with nothing held; otherwise an old
    // firing would release the next byte at once.
    if (!fired(Clock::now()) || held_.empty()) {
        return LineStatus::Ok;
    }
    const std::vector<std::uint8_t> burst = std::move(held_);
    held_.clear();
    return line_->writeAll(burst, deadline);
}

LineStatus LatencyTimerLine::waitForProgram(const Deadline& deadline) {
    return line_->waitForProgram(deadline);
}

LineStatus LatencyTimerLine::waitForInput(const Deadline& deadline) {
    for (;;) {
        if (const LineStatus released = releaseIfFired(deadline); released != LineStatus::Ok) {
            return released;
        }
        const Deadline wakeUp =
            held_.empty() ? deadline : Deadline::at(nextFiring_).earlier(deadline);
        const LineStatus status = line_->waitForInput(wakeUp);
        // A time-out may be just the timer's next firing; only the caller's own deadline ends the
        // wait with it.
        if (status != LineStatus::TimedOut || deadline.passed()) {
            return status;
        }
    }
}

std::optional<std::size_t> LatencyTimerLine::readAvailable(std::span<std::uint8_t> buffer) {
    // A closed or full line does not stop the read below.
    if (releaseIfFired(Deadline::in(kReleaseLimit)) == LineStatus::Failed) {
        return std::nullopt;
    }
    return line_->readAvailable(buffer);
}

LineStatus LatencyTimerLine::writeAll(std::span<const std::uint8_t> bytes,
                                      const Deadline& deadline) {
    held_.insert(held_.end(), bytes.begin(), bytes.end());
    return releaseIfFired(deadline);
}

std::optional<std::size_t> LatencyTimerLine::unreadByProgram() {
    releaseIfFired(Deadline::in(kReleaseLimit));
    const auto unread = line_->unreadByProgram();
    if (!unread) {
        return std::nullopt;
    }
    return *unread + held_.size();
}

void LatencyTimerLine::hangUp() {
    held_.clear();
    line_->hangUp();
}

} // namespace zelmora::standin
