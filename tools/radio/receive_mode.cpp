/*
 * Plays the receiving radio. After the start, run() feeds each byte to take(), which stores it and
 * then echoes it, until the stream is complete; finish() then checks the sum, saves the image and
 * goes on echoing. The number of bytes taken decides where a byte is stored, when a requested
 * fault strikes and when the stream is over. Echoes are counted separately, because they can stop
 * earlier and go on longer than the image.
 */
#include "tools/radio/receive_mode.h"

#include "model/clone_checksum.h"
#include "tools/radio/clone_stream.h"
#include "tools/radio/exit_code.h"

#include <array>
#include <string>

namespace zelmora::standin {
namespace {

// Serves a single run, since its counters are never reset. The session and the saver are held by
// reference.
class Receiver {
public:
    Receiver(RadioSession& session, const ImageSaver& save)
        : session_(session), options_(session.options()), save_(save) {}

    int run() {
        if (const auto end = session_.awaitStart("receiving")) {
            return *end;
        }
        std::array<std::uint8_t, 256> buffer{};
        for (;;) {
            // Comes before the wait so that a count of 0 takes effect before any byte arrives.
            if (const auto end = applyFaults()) {
                return *end;
            }
            const LineStatus status = session_.line().waitForInput(session_.deadline());
            if (status != LineStatus::Ok) {
                return session_.endOn(status, StreamProgressText(taken_));
            }
            const auto got = session_.line().readAvailable(buffer);
            if (!got) {
                return session_.endOn(LineStatus::Failed, "");
            }
            // All bytes of one read share this arrival time; the pacer spaces their echoes.
            const Clock::time_point heard = Clock::now();
            for (std::size_t i = 0; i < *got; ++i) {
                // The byte is already counted when its echo fails, so the progress text includes
                // it.
                if (const LineStatus echoed = take(buffer[i], heard); echoed != LineStatus::Ok) {
                    return session_.endOn(echoed, StreamProgressText(taken_));
                }
                // Tested before faultDue(), so a hang-up asked for at exactly kStreamSize bytes
                // still lets finish() check and save the image. Bytes read beyond the stream go
                // along to be echoed: with 10 bytes read and the stream complete at i = 6, the
                // last 3 are passed on.
                if (taken_ == kStreamSize) {
                    return finish(std::span(buffer).subspan(i + 1, *got - i - 1), heard);
                }
                if (faultDue()) {
                    break; // the radio is gone: the rest of what came is not heard
                }
            }
        }
    }

private:
    // Equality is enough because run() asks after every single byte, so a count cannot be skipped.
    bool faultDue() const {
        return (options_.hangupAfter && taken_ == *options_.hangupAfter) ||
               (options_.stopAfter && taken_ == *options_.stopAfter);
    }

    // --hangup-after and --stop-after, once their count of bytes is in.
    std::optional<int> applyFaults() {
        // With equal counts for both faults the hang-up wins.
        if (options_.hangupAfter && taken_ == *options_.hangupAfter) {
            session_.hangUp();
            session_.say("hung up " + StreamProgressText(taken_) + ", as asked; nothing saved");
            return kExitLineClosed;
        }
        if (options_.stopAfter && taken_ == *options_.stopAfter) {
            session_.say("stopped " + StreamProgressText(taken_) + ", as asked; staying silent");
            const LineStatus status =
                session_.linger([](std::span<const std::uint8_t>) { return LineStatus::Ok; });
            if (status == LineStatus::Failed) {
                return session_.endOn(status, "");
            }
            // linger() gives Ok when the run's time is up as well as when --linger has passed, so
            // the deadline itself decides between the two exit codes.
            const bool timedOut = session_.deadline().passed();
            session_.closeLine();
            session_.say("no image received; nothing saved");
            return timedOut ? kExitTimedOut : kExitLineClosed;
        }
        return std::nullopt;
    }

    // `heard`: when the byte was read from the line; its echo is through one byte time after
    // that at the earliest.
    LineStatus echo(std::uint8_t byte, Clock::time_point heard) {
        // Skipped echoes are not counted, so once the limit is reached it stays reached; a limit
        // of 0 echoes nothing.
        if (options_.noEcho || (options_.echoStopAfter && echoed_ >= *options_.echoStopAfter)) {
            return LineStatus::Ok;
        }
        session_.pacer().awaitSlot(heard);
        // Changes only this function's copy: 0x41 goes back as 0xBE while the image keeps 0x41.
        // With `--echo-stop-after 5 --echo-corrupt 5` nothing is inverted, as byte 5 is no longer
        // echoed.
        if (options_.echoCorrupt && echoed_ == *options_.echoCorrupt) {
            byte = static_cast<std::uint8_t>(~byte);
        }
        const LineStatus status =
            session_.line().writeAll(std::span(&byte, 1), session_.deadline());
        if (status == LineStatus::Ok) {
            ++echoed_;
        }
        return status;
    }

    // Stores before echoing, so a failed echo does not lose the byte. The bounds test protects
    // image_: whatever follows the first kImageSize bytes goes to checksumByte_.
    LineStatus take(std::uint8_t byte, Clock::time_point heard) {
        if (taken_ < kImageSize) {
            image_[taken_] = byte;
        } else {
            checksumByte_ = byte;
        }
        ++taken_;
        return echo(byte, heard);
    }

    // The exit code is settled by the checksum and the saver before the line is used again;
    // `save_` is called only when the sum matches.
    int finish(std::span<const std::uint8_t> rest, Clock::time_point restHeard) {
        const std::uint8_t expected = CloneChecksum(ConstCloneImage(image_));
        int code = kExitOk;
        if (checksumByte_ != expected) {
            session_.say("checksum error: the checksum byte is " + HexByteText(checksumByte_) +
                         ", the image sums to " + HexByteText(expected) + "; nothing saved");
            code = kExitBadChecksum;
        } else if (!save_(ConstCloneImage(image_))) {
            code = kExitFileError;
        }
        if (options_.hangupAfter && *options_.hangupAfter == kStreamSize) {
            session_.hangUp();
            session_.say("hung up " + StreamProgressText(taken_) + ", as asked");
            return code;
        }
        // The radio has left its clone mode, but the cable still echoes what comes.
        auto echoHeard = [this](std::span<const std::uint8_t> bytes, Clock::time_point heard) {
            for (const std::uint8_t byte : bytes) {
                // A program that closes the device now has ended normally, so its closing is not
                // passed on as an error.
                if (const LineStatus status = echo(byte, heard); status != LineStatus::Ok) {
                    return status == LineStatus::ProgramClosed ? LineStatus::Ok : status;
                }
            }
            return LineStatus::Ok;
        };
        // The leftovers of the last read go first, which keeps the echoes in the order of arrival.
        LineStatus status = echoHeard(rest, restHeard);
        if (status == LineStatus::Ok) {
            status = session_.linger([&echoHeard](std::span<const std::uint8_t> bytes) {
                return echoHeard(bytes, Clock::now());
            });
        }
        if (status == LineStatus::Failed) {
            session_.endOn(status, "");
            // A line failure replaces only a success; a checksum or file error keeps its own code.
            return code == kExitOk ? kExitSystemError : code;
        }
        session_.closeLine();
        return code;
    }

    RadioSession& session_;
    const RadioOptions& options_;
    const ImageSaver& save_;
    std::array<std::uint8_t, kImageSize> image_{};
    std::uint8_t checksumByte_ = 0;
    // Stays at kStreamSize during finish(), where later bytes are echoed without passing through
    // take().
    std::size_t taken_ = 0;
    // Counts successful echoes, including those after the end of the image.
    std::size_t echoed_ = 0;
};

} // namespace

int RunReceiveMode(RadioSession& session, const ImageSaver& save) {
    return Receiver(session, save).run();
}

} // namespace zelmora::standin
