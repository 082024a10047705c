#include "link/clone_writer.h"

#include "link/clone_messages.h"
#include "model/clone_checksum.h"

#include <algorithm>

namespace zelmora::link {

CloneWriter::CloneWriter(ClonePort& port, CloneHost& host, ConstCloneImage image,
                         MonotonicClock& clock)
    : CloneTransfer(port, host), image_(image), clock_(clock) {}

bool CloneWriter::start() {
    if (isFinished() || isRunning()) {
        return !isFinished();
    }
    state_ = State::Idle;
    if (!prepare()) {
        finish(CloneOutcome::Failure);
        return false;
    }
    return true;
}

bool CloneWriter::send() {
    if (!accepting() || state_ != State::Idle) {
        return false;
    }
    checksum_ = CloneChecksum(image_);
    port_.flushOutput();
    port_.flushInput();
    port_.takeLineError();
    port_.flushOutput();
    port_.flushInput();

    sendPosition_ = 0;
    state_ = State::Sending;
    timeout_ = kTimeoutTicks;
    phase_ = 0;
    blocksLeft_ = WriteSchedule[0].blocks;
    returned_ = 0;
    acknowledged_ = 0;
    echoMismatches_ = 0;
    // Not examined: a first block that does not go out is caught by the time-out.
    port_.write(image_.subspan(0, static_cast<std::size_t>(blockSize())));
    return true;
}

void CloneWriter::onBytesWaiting() {
    if (accepting()) {
        receiveAll();
    }
}

void CloneWriter::onTick() {
    if (!accepting()) {
        return;
    }
    if (state_ != State::Idle) {
        const std::int16_t taken = timeout_;
        timeout_ = static_cast<std::int16_t>(timeout_ - 1);
        if (taken == 0) {
            // Nothing back at all is a different fault from a radio that stopped part way.
            const bool answered = acknowledged_ > 0 || returned_ > 0;
            failAttempt(kSendDataError, answered ? kWriteStoppedDetail : kNoAnswerDetail);
            if (!accepting()) {
                return;
            }
        }
    }
    receiveAll();
}

void CloneWriter::onLineError() {
    if (accepting()) {
        port_.takeLineError();
    }
}

void CloneWriter::receiveAll() {
    while (accepting() && receiveStep()) {
    }
}

// One receive step; true when it read something.
bool CloneWriter::receiveStep() {
    switch (state_) {
    case State::Idle:
        port_.flushInput();
        return false;

    case State::WaitingForChecksumEcho: {
        std::uint8_t byte = 0;
        if (port_.read(std::span<std::uint8_t>(&byte, 1)) <= 0) {
            return false;
        }
        if (byte != checksum_) {
            ++echoMismatches_;
        }
        finish(CloneOutcome::Success);
        return true;
    }

    case State::Sending:
        break;
    }

    const int size = blockSize();
    const int n = port_.read(
        std::span<std::uint8_t>(returnBuffer_.data(), static_cast<std::size_t>(size - returned_)));
    if (n <= 0) {
        return false;
    }
    countEchoMismatches(
        std::span<const std::uint8_t>(returnBuffer_.data(), static_cast<std::size_t>(n)));
    returned_ = std::min(returned_ + n, size);
    if (returned_ < size) {
        return true;
    }

    timeout_ = kTimeoutTicks;
    acknowledged_ += size;
    sendPosition_ += size;
    host_.setProgress(acknowledged_);
    WaitMilliseconds(clock_, WriteSchedule[static_cast<std::size_t>(phase_)].pauseMilliseconds);

    if (--blocksLeft_ == 0) {
        ++phase_;
        if (phase_ == kWritePhases) {
            state_ = State::WaitingForChecksumEcho;
            port_.write(std::span<const std::uint8_t>(&checksum_, 1));
            return true;
        }
        blocksLeft_ = WriteSchedule[static_cast<std::size_t>(phase_)].blocks;
    }

    returned_ = 0;
    const int next = blockSize();
    const int taken = port_.write(
        image_.subspan(static_cast<std::size_t>(sendPosition_), static_cast<std::size_t>(next)));
    if (taken < next) {
        failAttempt(kWriteDataError);
    }
    return true;
}

// The echo should be the block as sent; a byte that differs went wrong on the line, in one
// direction or the other, and the radio may hold it wrong.
void CloneWriter::countEchoMismatches(std::span<const std::uint8_t> echoed) {
    const auto sent = image_.subspan(static_cast<std::size_t>(sendPosition_ + returned_));
    for (std::size_t i = 0; i < echoed.size() && i < sent.size(); ++i) {
        if (echoed[i] != sent[i]) {
            ++echoMismatches_;
        }
    }
}

// After "Send data error" or "Write data error": back to idle, ready for another "OK".
void CloneWriter::failAttempt(std::string_view message, std::string_view detail) {
    end(message, false, detail);
    state_ = State::Idle;
    phase_ = 0;
    host_.setProgress(0);
    host_.returnedToIdle();
    if (isFinished()) {
        return;
    }
    if (!prepare()) {
        finish(CloneOutcome::Failure);
    }
}

} // namespace zelmora::link
