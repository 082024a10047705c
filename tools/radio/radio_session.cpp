/*
 * Supplies the steps around the transfer itself. A mode calls awaitStart first, moves its bytes
 * through line() and pacer(), calls linger if the line is to stay open, and finishes with hangUp
 * or closeLine; endOn turns a failed step into a message and an exit code. One deadline, fixed at
 * construction, bounds the whole run, and shorter waits are cut to it with earlier().
 */
#include "tools/radio/radio_session.h"

#include "tools/radio/clone_stream.h"
#include "tools/radio/exit_code.h"

#include <array>
#include <string>
#include <thread>

namespace zelmora::standin {
namespace {

// How long a deliberate hang-up waits for the program to read what is already on the line.
constexpr auto kHangUpGrace = std::chrono::seconds(1);
// Interval at which hangUp looks again at the count of unread bytes.
constexpr auto kShortPause = std::chrono::milliseconds(2);

// The time starts to run when the session is built, so waiting for the program to open the device
// uses it up too.
Deadline RunDeadline(const RadioOptions& options) {
    return options.timeout ? Deadline::in(*options.timeout) : Deadline();
}

} // namespace

// The line, the options and the log are kept by reference and must outlive the session.
RadioSession::RadioSession(RadioLine& line, const RadioOptions& options, std::ostream& log)
    : line_(line), options_(options), log_(log), deadline_(RunDeadline(options)),
      pacer_(!options.fast, kByteTime) {}

void RadioSession::say(std::string_view text) {
    log_ << "zelmora-radio: " << text << '\n';
    log_.flush();
}

// `when` appears only in the messages for a time-out and a closed device; a failure prints the
// line's own error text, which is why callers pass "" with it. Ok prints nothing.
int RadioSession::endOn(LineStatus status, std::string_view when) {
    switch (status) {
    case LineStatus::Ok:
        return kExitOk;
    case LineStatus::TimedOut:
        say("timed out " + std::string(when));
        return kExitTimedOut;
    case LineStatus::ProgramClosed:
        say("the program closed " + line_.devicePath() + " " + std::string(when));
        return kExitLineClosed;
    case LineStatus::Failed:
        say(line_.errorText());
        return kExitSystemError;
    }
    return kExitSystemError;
}

// Reads until nothing is left. A closed device also reads as 0 bytes and gives Ok here, so a
// closing shows only at a later wait or write.
LineStatus RadioSession::dropInput() {
    std::array<std::uint8_t, 256> scrap{};
    for (;;) {
        const auto got = line_.readAvailable(scrap);
        if (!got) {
            return LineStatus::Failed;
        }
        if (*got == 0) {
            return LineStatus::Ok;
        }
    }
}

// An empty result means "go on".
std::optional<int> RadioSession::awaitStart(std::string_view activity) {
    LineStatus status = line_.waitForProgram(deadline_);
    if (status != LineStatus::Ok) {
        return endOn(status, "waiting for the program to open " + line_.devicePath());
    }
    // With `--delay 5000 --timeout 2` the wait stops at the 2 s limit, and the check after the
    // loop reports the time-out.
    const Deadline delayEnd = Deadline::in(options_.startDelay()).earlier(deadline_);
    while (!delayEnd.passed()) {
        if (dropInput() != LineStatus::Ok) {
            return endOn(LineStatus::Failed, "");
        }
        std::this_thread::sleep_for(
            std::min<Clock::duration>(delayEnd.left(), std::chrono::milliseconds(5)));
    }
    if (deadline_.passed()) {
        return endOn(LineStatus::TimedOut, "before starting");
    }
    if (options_.waitEnter) {
        say("press Enter to start " + std::string(activity));
        std::string error;
        status = WaitForEnterKey(deadline_, error);
        // Handled apart from endOn because the reason is in the local `error`, not in the line's
        // errorText().
        if (status == LineStatus::Failed) {
            say(error);
            return kExitSystemError;
        }
        if (status != LineStatus::Ok) {
            return endOn(status, "waiting for Enter");
        }
        // Bytes that came during the wait for Enter would otherwise be taken as the start of the
        // image.
        if (dropInput() != LineStatus::Ok) {
            return endOn(LineStatus::Failed, "");
        }
    }
    return std::nullopt;
}

// The end of the linger and the end of the run both give Ok; a caller that must tell them apart
// asks the deadline afterwards.
LineStatus RadioSession::linger(const InputHandler& onInput) {
    Deadline end = deadline_;
    if (options_.linger) {
        end = Deadline::in(*options_.linger).earlier(deadline_);
    }
    std::array<std::uint8_t, 256> buffer{};
    for (;;) {
        const LineStatus status = line_.waitForInput(end);
        if (status == LineStatus::TimedOut) {
            return LineStatus::Ok;
        }
        if (status != LineStatus::Ok) {
            return status;
        }
        const auto got = line_.readAvailable(buffer);
        if (!got) {
            return LineStatus::Failed;
        }
        if (*got > 0) {
            const LineStatus handled = onInput(std::span(buffer).first(*got));
            if (handled != LineStatus::Ok) {
                return handled;
            }
        }
    }
}

// Closing discards unread bytes, so this first waits until the program has read them all, for one
// second at most and never past the deadline.
void RadioSession::hangUp() {
    const Deadline grace = Deadline::in(kHangUpGrace).earlier(deadline_);
    while (!grace.passed()) {
        const auto unread = line_.unreadByProgram();
        if (!unread) {
            // Cannot be told (the program holds the device exclusively): a short grace instead.
            std::this_thread::sleep_for(
                std::min<Clock::duration>(grace.left(), std::chrono::milliseconds(100)));
            break;
        }
        if (*unread == 0) {
            break;
        }
        std::this_thread::sleep_for(kShortPause);
    }
    line_.hangUp();
    closed_ = true;
}

// Does nothing after hangUp. Unlike hangUp it does not wait: unread bytes are reported and lost.
void RadioSession::closeLine() {
    if (closed_) {
        return;
    }
    if (const auto unread = line_.unreadByProgram(); unread && *unread > 0) {
        say("the line closes with " + std::to_string(*unread) + " bytes the program has not read");
    }
    line_.hangUp();
    closed_ = true;
}

} // namespace zelmora::standin
