#pragma once
// A USB serial adapter between the radio and the program. Such an adapter does not pass received
// bytes on one by one: it holds them until its latency timer fires (every 16 ms on common chips)
// and passes on all it holds in one burst. This line holds what the radio writes (its sent bytes
// and its echo) the same way; what the program writes goes through at once.

#include "tools/radio/radio_line.h"

#include <vector>

namespace zelmora::standin {

class LatencyTimerLine final : public RadioLine {
public:
    LatencyTimerLine(std::unique_ptr<RadioLine> line, Clock::duration latency);

    const std::string& devicePath() const override { return line_->devicePath(); }
    LineStatus waitForProgram(const Deadline& deadline) override;
    // Also passes held bytes on when the timer fires meanwhile.
    LineStatus waitForInput(const Deadline& deadline) override;
    std::optional<std::size_t> readAvailable(std::span<std::uint8_t> buffer) override;
    // Holds the bytes until the timer fires.
    LineStatus writeAll(std::span<const std::uint8_t> bytes, const Deadline& deadline) override;
    // Counts the held bytes too.
    std::optional<std::size_t> unreadByProgram() override;
    // What the adapter holds is lost with the line.
    void hangUp() override;
    const std::string& errorText() const override { return line_->errorText(); }

    // The timer's rule alone: whether it has fired by `now` since it last did. It fires every
    // `latency` from the line's start; firings missed while the stand-in was busy count as one.
    bool fired(Clock::time_point now);

private:
    // Passes on what is held when the timer has fired.
    LineStatus releaseIfFired(const Deadline& deadline);

    std::unique_ptr<RadioLine> line_;
    Clock::duration latency_;
    Clock::time_point nextFiring_;
    std::vector<std::uint8_t> held_;
};

} // namespace zelmora::standin
