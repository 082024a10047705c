#pragma once
// The clone read as a state machine: the radio sends the 3924-byte image and the checksum byte
// on its own; the program only listens. See clone_transfer.h for how a host drives it.
//
//   state                 left by
//   WaitingForFirstByte   image bytes arrive (no time-out runs: waits for the radio forever)
//   ReceivingImage        the image is complete; a time-out or a line error
//   WaitingForChecksum    the checksum byte: right ends with Success, wrong is "Checksum Error"
//
// Every arrival of image bytes sets the time-out counter to 3; each tick in the two receiving
// states takes the counter and then decreases it, and the tick that takes 0 raises
// "Receive Timeout": the fourth tick after the last arrival, 0.75 to 1 s later. A line error
// while receiving, or one counted with the bytes that end the image, raises "Bad Receive
// Data". Each of these allows Retry, which empties the queues and waits for a completely new
// transmission from byte 0; otherwise the read finishes with Failure. Bytes beyond the checksum
// byte are left unread.

#include "link/clone_transfer.h"
#include "model/radio_document.h"

#include <cstdint>

namespace zelmora::link {

class CloneReader final : public CloneTransfer {
public:
    enum class State { WaitingForFirstByte = 0, ReceivingImage = 1, WaitingForChecksum = 2 };

    static constexpr std::int16_t kTimeoutTicks = 3;

    // The image is filled in place as the bytes come; after a failure it holds whatever came.
    CloneReader(ClonePort& port, CloneHost& host, CloneImage image);

    bool start() override;
    // Reads everything that is waiting (up to what is still missing, then the checksum byte).
    void onBytesWaiting() override;
    void onTick() override;
    void onLineError() override;

    State state() const { return state_; }
    int receivedCount() const { return received_; }
    std::int16_t timeoutCounter() const { return timeout_; }

private:
    bool receiveStep();
    void receiveAll();
    // Ends the transfer (to retry) on a line error in the middle of an image; true when it did.
    bool checkLineError();

    CloneImage image_;
    State state_ = State::WaitingForFirstByte;
    int received_ = 0;
    std::int16_t timeout_ = 0;
};

} // namespace zelmora::link
