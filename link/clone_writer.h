#pragma once
// The clone write as a state machine: the image goes out in the blocks of WriteSchedule, each
// block echoed back completely before the pause after it and the next block, then the
// checksum byte, whose echo ends the write. See clone_transfer.h for how a host drives it.
//
//   state                   left by
//   Idle                    send() (the dialog's "OK"); bytes that arrive are thrown away
//   Sending                 the last block of phase 4 came back; a time-out or a short write
//   WaitingForChecksumEcho  any byte comes back: Success; a time-out
//
// The time-out counter is 10 when sending starts and after every completed block; each tick in
// Sending or WaitingForChecksumEcho takes it and then decreases it, and the tick that takes 0
// fails with "Send data error" (2.5 to 2.75 s after the last completion). A block the port does
// not take whole fails with "Write data error". Neither allows Retry: after the message the
// write returns to Idle (host: returnedToIdle()), the port is prepared again, and send() can
// start over from byte 0. Each echoed byte is compared with the byte sent: a difference does not
// stop the write (the radio has taken the byte by then), it is counted for a warning after it.

#include "link/clone_transfer.h"
#include "link/monotonic_clock.h"
#include "link/write_schedule.h"
#include "model/radio_document.h"

#include <array>
#include <cstdint>

namespace zelmora::link {

class CloneWriter final : public CloneTransfer {
public:
    enum class State { Idle = 0, Sending = 1, WaitingForChecksumEcho = 2 };

    static constexpr std::int16_t kTimeoutTicks = 10;

    // The image is sent as it is when send() is called (apply a template to it first); the
    // clock times the pauses between blocks.
    CloneWriter(ClonePort& port, CloneHost& host, ConstCloneImage image,
                MonotonicClock& clock = SystemMonotonicClock());

    bool start() override;
    // "OK": computes the checksum byte, empties the queues and sends the first block. Returns
    // false (and does nothing) unless the write is idle and running.
    bool send();
    void onBytesWaiting() override;
    void onTick() override;
    // Clears the line error; the write carries on regardless.
    void onLineError() override;

    State state() const { return state_; }
    int phase() const { return phase_; }
    int blocksLeft() const { return blocksLeft_; }
    int sendPosition() const { return sendPosition_; }
    int returnedCount() const { return returned_; }
    int acknowledgedTotal() const { return acknowledged_; }
    std::int16_t timeoutCounter() const { return timeout_; }
    std::uint8_t checksumByte() const { return checksum_; }
    // Echoed bytes (image and checksum byte) that differed from the byte sent, this attempt.
    int echoMismatches() const { return echoMismatches_; }

private:
    int blockSize() const { return WriteSchedule[static_cast<std::size_t>(phase_)].blockSize; }
    bool receiveStep();
    void receiveAll();
    void failAttempt(std::string_view message, std::string_view detail = {});
    void countEchoMismatches(std::span<const std::uint8_t> echoed);

    ConstCloneImage image_;
    MonotonicClock& clock_;
    State state_ = State::Idle;
    int phase_ = 0;
    int blocksLeft_ = 0;
    int sendPosition_ = 0;
    int returned_ = 0;
    int acknowledged_ = 0;
    std::int16_t timeout_ = 0;
    std::uint8_t checksum_ = 0;
    int echoMismatches_ = 0;
    std::array<std::uint8_t, 16> returnBuffer_{};
};

} // namespace zelmora::link
