/*
 * Gives a transfer a port and a clock that need no hardware and no real waiting. The test's
 * arrive() fills one input queue and read() empties it; write() keeps each call's bytes with the
 * time, and with echo on also puts the taken bytes at the end of that same queue. The port only
 * peeks at the clock, so keeping a time does not move it. Limits, echo and failures have to be set
 * before the call they are to affect.
 */
#pragma once
// A port for the transfer tests: bytes "arrive" when a test pushes them, everything written is
// kept, and time passes only on a clock the test owns.

#include "link/clone_port.h"
#include "link/monotonic_clock.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace zelmora::link::testing {

// Moves forward by a fixed step on every reading.
class SteppingClock final : public MonotonicClock {
public:
    explicit SteppingClock(std::chrono::nanoseconds step = std::chrono::microseconds(50))
        : step_(step) {}
    // Steps first, then returns: with the default step the first reading is 1 s + 50 µs. A loop
    // that reads this clock until a deadline therefore ends by itself.
    std::chrono::nanoseconds now() override {
        now_ += step_;
        return now_;
    }
    std::chrono::nanoseconds peek() const { return now_; }
    void jump(std::chrono::nanoseconds by) { now_ += by; }

private:
    std::chrono::nanoseconds step_;
    std::chrono::nanoseconds now_{std::chrono::seconds(1)};
};

class ScriptedPort final : public ClonePort {
public:
    struct Write {
        std::vector<std::uint8_t> bytes;
        std::chrono::nanoseconds at; // clock reading when handed over
    };

    // The clock is not owned and must outlive the port. Without one, writes are stamped zero and
    // lastReadAt() stays zero.
    explicit ScriptedPort(SteppingClock* clock = nullptr) : clock_(clock) {}

    void arrive(const std::vector<std::uint8_t>& bytes) {
        incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
    }
    void arrive(std::uint8_t byte) { incoming_.push_back(byte); }
    std::size_t waiting() const { return incoming_.size(); }

    int read(std::span<std::uint8_t> buffer) override {
        std::size_t n = 0;
        while (n < buffer.size() && !incoming_.empty()) {
            buffer[n++] = incoming_.front();
            incoming_.pop_front();
        }
        // An empty read leaves the time alone, so lastReadAt() tells when bytes were last handed
        // over.
        if (n > 0 && clock_ != nullptr) {
            lastReadAt_ = clock_->peek();
        }
        return static_cast<int>(n);
    }

    int write(std::span<const std::uint8_t> bytes) override {
        // writes_.size() is still the index of this write, as it is stored only below. After
        // takeAtMost(3, 1), two writes of 8 bytes are taken as 8 and then 3. A negative limit, the
        // default, takes everything.
        const std::size_t taken =
            takeLimit_ >= 0 && writes_.size() >= static_cast<std::size_t>(shortFromWrite_)
                ? std::min(bytes.size(), static_cast<std::size_t>(takeLimit_))
                : bytes.size();
        writes_.push_back({std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + taken),
                           clock_ != nullptr ? clock_->peek() : std::chrono::nanoseconds{}});
        // echoed_ runs on across writes: with a limit of 5, two writes of 4 bytes echo 4 and then
        // 1.
        for (std::size_t i = 0; echo_ && i < taken && echoed_ < echoLimit_; ++i, ++echoed_) {
            incoming_.push_back(bytes[i]);
        }
        return static_cast<int>(taken);
    }

    void flushOutput() override { ++outputFlushes_; }
    void flushInput() override {
        ++inputFlushes_;
        // Unread echoes and bytes pushed early by the test go too, so an answer meant to survive
        // must arrive after the flush.
        incoming_.clear();
    }
    bool takeLineError() override {
        const bool had = lineError_;
        // Taking the error clears it, so one raised error is reported once; lineErrorPending()
        // looks without clearing.
        lineError_ = false;
        return had;
    }
    bool enableNotifications() override {
        if (!usable_) {
            return false;
        }
        notifying_ = true;
        return true;
    }
    void disableNotifications() override { notifying_ = false; }

    // Script.
    void raiseLineError() { lineError_ = true; }
    void setUsable(bool usable) { usable_ = usable; }
    // Echo what is written, as a radio in its receiving mode does; at most `limit` bytes in all.
    void setEcho(bool echo, std::size_t limit = SIZE_MAX) {
        echo_ = echo;
        echoLimit_ = limit;
        echoed_ = 0;
    }
    // From the write with this index on (0 = the first), the port takes at most `limit` bytes.
    void takeAtMost(int limit, int fromWrite) {
        takeLimit_ = limit;
        shortFromWrite_ = fromWrite;
    }

    // What happened.
    const std::vector<Write>& writes() const { return writes_; }
    std::vector<std::uint8_t> sentBytes() const {
        std::vector<std::uint8_t> all;
        for (const auto& w : writes_) {
            all.insert(all.end(), w.bytes.begin(), w.bytes.end());
        }
        return all;
    }
    // This also restarts the write index that takeAtMost() counts by.
    void clearWrites() { writes_.clear(); }
    bool notifying() const { return notifying_; }
    bool lineErrorPending() const { return lineError_; }
    int inputFlushes() const { return inputFlushes_; }
    std::chrono::nanoseconds lastReadAt() const { return lastReadAt_; }

private:
    SteppingClock* clock_;
    std::deque<std::uint8_t> incoming_;
    std::vector<Write> writes_;
    bool echo_ = false;
    std::size_t echoLimit_ = SIZE_MAX;
    std::size_t echoed_ = 0;
    bool lineError_ = false;
    bool usable_ = true;
    bool notifying_ = false;
    int takeLimit_ = -1;
    int shortFromWrite_ = 0;
    int outputFlushes_ = 0;
    int inputFlushes_ = 0;
    std::chrono::nanoseconds lastReadAt_{};
};

} // namespace zelmora::link::testing
