#include "tools/radio/send_mode.h"

#include "tools/radio/exit_code.h"

#include <algorithm>
#include <limits>
#include <string>

namespace zelmora::standin {

int RunSendMode(RadioSession& session, const CloneStream& stream) {
    if (const auto end = session.awaitStart("sending")) {
        return *end;
    }
    const RadioOptions& options = session.options();
    constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    const std::size_t limit = std::min({kStreamSize, options.stopAfter.value_or(kNoLimit),
                                        options.hangupAfter.value_or(kNoLimit)});

    RadioLine& line = session.line();
    LineStatus status = LineStatus::Ok;
    std::size_t sent = 0;
    if (options.fast) {
        status = line.writeAll(std::span(stream).first(limit), session.deadline());
        if (status == LineStatus::Ok) {
            sent = limit;
        }
    }
    // The whole stream is ready from the start: the bytes follow each other on the line.
    const Clock::time_point ready = Clock::now();
    while (status == LineStatus::Ok && sent < limit) {
        session.pacer().awaitSlot(ready);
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
    if (status != LineStatus::Ok) {
        return session.endOn(status, StreamProgressText(sent));
    }

    if (options.hangupAfter && sent == *options.hangupAfter) {
        session.hangUp();
        session.say("hung up " + StreamProgressText(sent) + ", as asked");
        return kExitOk;
    }
    if (sent < kStreamSize) {
        session.say("stopped sending " + StreamProgressText(sent) + ", as asked; staying silent");
    } else {
        session.say("sent the image and the checksum byte " +
                    HexByteText(stream[kChecksumPosition]));
    }
    status = session.linger(
        [&](std::span<const std::uint8_t>) { return LineStatus::Ok; }); // the radio does not listen
    if (status == LineStatus::Failed) {
        return session.endOn(status, "");
    }
    session.closeLine();
    return kExitOk;
}

} // namespace zelmora::standin
