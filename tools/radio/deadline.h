#pragma once
// A point in time after which the stand-in gives up, or none (wait without limit).

#include <algorithm>
#include <chrono>
#include <optional>

namespace zelmora::standin {

using Clock = std::chrono::steady_clock;

class Deadline {
public:
    Deadline() = default; // no limit
    static Deadline in(Clock::duration span) { return Deadline(Clock::now() + span); }
    static Deadline at(Clock::time_point when) { return Deadline(when); }

    bool limited() const { return when_.has_value(); }
    bool passed() const { return when_ && Clock::now() >= *when_; }
    // Time left, never negative; only meaningful when limited().
    Clock::duration left() const {
        if (!when_) {
            return Clock::duration::max();
        }
        const auto now = Clock::now();
        return now >= *when_ ? Clock::duration::zero() : *when_ - now;
    }
    Deadline earlier(const Deadline& other) const {
        if (!when_) {
            return other;
        }
        if (!other.when_) {
            return *this;
        }
        return Deadline(std::min(*when_, *other.when_));
    }

private:
    explicit Deadline(Clock::time_point when) : when_(when) {}
    std::optional<Clock::time_point> when_;
};

} // namespace zelmora::standin
