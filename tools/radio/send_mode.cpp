/*
 * Plays the sending radio: it sends the ready-made streams one after another, with the start delay
 * between them, then hangs up or keeps the line open in silence. Both byte-count faults are folded
 * into one limit before the first byte goes out, and the count actually sent tells afterwards
 * which of them applies. What the program writes meanwhile is read and dropped.
 */
#include "tools/radio/send_mode.h"

#include "tools/radio/exit_code.h"

#include <algorithm>
#include <limits>
#include <string>
#include <thread>

namespace zelmora::standin {

namespace {

// Sends one stream, paced unless --fast; the bytes sent so far go to `sent`.
LineStatus SendStream(RadioSession& session, const CloneStream& stream, std::size_t limit,
                      std::size_t& sent) {
    // `limit` must not exceed the stream's length; RunSendMode sees to that.
    RadioLine& line = session.line();
    LineStatus status = LineStatus::Ok;
    sent = 0;
    // One write covers everything, so `sent` is either 0 or `limit`; after a success the paced
    // loop below has nothing left to do.
    if (session.options().fast) {
        status = line.writeAll(std::span(stream).first(limit), session.deadline());
        if (status == LineStatus::Ok) {
            sent = limit;
        }
    }
    // The whole stream is ready from the start: the bytes follow each other on the line.
    const Clock::time_point ready = Clock::now();
    while (status == LineStatus::Ok && sent < limit) {
        session.pacer().awaitSlot(ready);
        // Emptying the input before each byte keeps the program's own writes from piling up on the
        // line.
        status = session.dropInput();
        if (status == LineStatus::Ok && session.deadline().passed()) {
            status = LineStatus::TimedOut;
        }
        if (status == LineStatus::Ok) {
            status = line.writeAll(std::span(stream).subspan(sent, 1), session.deadline());
        }
        if (status == LineStatus::Ok) {
            ++sent;
        }
    }
    return status;
}

// Between two sendings, as the user starts the radio's sending mode again.
LineStatus PauseBetweenSendings(RadioSession& session) {
    // Counts from the end of the previous sending: 250 ms unless --delay says otherwise.
    const Clock::time_point until = Clock::now() + session.options().startDelay();
    LineStatus status = LineStatus::Ok;
    while (status == LineStatus::Ok && Clock::now() < until) {
        if (session.deadline().passed()) {
            return LineStatus::TimedOut;
        }
        status = session.dropInput();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
}

} // namespace

int RunSendMode(RadioSession& session, const std::vector<CloneStream>& streams) {
    if (const auto end = session.awaitStart("sending")) {
        return *end;
    }
    const RadioOptions& options = session.options();
    constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    // The smallest count wins, and an absent option never does. `--stop-after 100 --hangup-after
    // 40` gives 40 and a hang-up; with the numbers swapped the limit is also 40, but the radio
    // falls silent instead.
    const std::size_t limit = std::min({kStreamSize, options.stopAfter.value_or(kNoLimit),
                                        options.hangupAfter.value_or(kNoLimit)});

    std::size_t sent = 0;
    for (std::size_t k = 0; k < streams.size(); ++k) {
        LineStatus status = k == 0 ? LineStatus::Ok : PauseBetweenSendings(session);
        if (status == LineStatus::Ok) {
            status = SendStream(session, streams[k], limit, sent);
        }
        if (status != LineStatus::Ok) {
            return session.endOn(status, StreamProgressText(sent));
        }
        // Remaining repetitions are dropped too.
        if (sent < kStreamSize) {
            break; // a fault asked for ends the sending
        }
        session.say("sent the image and the checksum byte " +
                    HexByteText(streams[k][kChecksumPosition]));
    }

    // A hang-up at exactly kStreamSize bytes comes only after the last repetition, since full
    // streams do not leave the loop. Here a requested hang-up counts as success, whereas the
    // receiving radio reports a closed line.
    if (options.hangupAfter && sent == *options.hangupAfter) {
        session.hangUp();
        session.say("hung up " + StreamProgressText(sent) + ", as asked");
        return kExitOk;
    }
    if (sent < kStreamSize) {
        session.say("stopped sending " + StreamProgressText(sent) + ", as asked; staying silent");
    }
    const LineStatus status = session.linger(
        [&](std::span<const std::uint8_t>) { return LineStatus::Ok; }); // the radio does not listen
    // The program closing the device, the end of --linger and the end of the run's time all count
    // as a normal end here, because the sending is already over.
    if (status == LineStatus::Failed) {
        return session.endOn(status, "");
    }
    session.closeLine();
    return kExitOk;
}

} // namespace zelmora::standin
