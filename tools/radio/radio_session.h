#pragma once
// What the sending and the receiving radio share: the time limit of the run, waiting for the
// program and for the start, pacing, the linger after the last byte, the deliberate hang-up, and
// the messages on standard error ("zelmora-radio: ...").

#include "tools/radio/byte_pacer.h"
#include "tools/radio/deadline.h"
#include "tools/radio/radio_line.h"
#include "tools/radio/radio_options.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace zelmora::standin {

class RadioSession {
public:
    RadioSession(RadioLine& line, const RadioOptions& options, std::ostream& log);

    RadioLine& line() { return line_; }
    const RadioOptions& options() const { return options_; }
    const Deadline& deadline() const { return deadline_; }
    BytePacer& pacer() { return pacer_; }

    // Waits until the program has opened the device, then for --delay and --wait-enter. What
    // the program sends before the start is dropped: a radio not yet in its clone mode hears
    // nothing. Returns the exit code when the run must end instead.
    std::optional<int> awaitStart(std::string_view activity);

    // Reads and drops whatever waits on the line.
    LineStatus dropInput();

    // After the last byte: keeps the line open until the program closes the device, --linger
    // has passed or the run's time is up. What arrives meanwhile goes to `onInput`. Returns Ok
    // for all of these endings, ProgramClosed only when the program closed the device, and the
    // failure of the line or of `onInput` otherwise.
    using InputHandler = std::function<LineStatus(std::span<const std::uint8_t>)>;
    LineStatus linger(const InputHandler& onInput);

    // Gives the program a moment to read what was written, then closes the line.
    void hangUp();
    // Closes the line at the end of the run, with a warning if the program left bytes unread.
    void closeLine();

    void say(std::string_view text);
    // Reports why the run ends on `status` and gives the exit code; `when` completes the message,
    // e.g. "after 12 of 3925 bytes".
    int endOn(LineStatus status, std::string_view when);

private:
    RadioLine& line_;
    const RadioOptions& options_;
    std::ostream& log_;
    Deadline deadline_;
    BytePacer pacer_;
    bool closed_ = false;
};

} // namespace zelmora::standin
