#include "link/clone_reader.h"

#include "link/clone_messages.h"
#include "model/clone_checksum.h"

#include <algorithm>

namespace zelmora::link {

namespace {
constexpr int kImageBytes = static_cast<int>(kImageSize);
}

CloneReader::CloneReader(ClonePort& port, CloneHost& host, CloneImage image)
    : CloneTransfer(port, host), image_(image) {}

bool CloneReader::start() {
    if (isFinished() || isRunning()) {
        return !isFinished();
    }
    state_ = State::WaitingForFirstByte;
    received_ = 0;
    if (!prepare()) {
        finish(CloneOutcome::Failure);
        return false;
    }
    return true;
}

void CloneReader::onBytesWaiting() {
    if (!accepting()) {
        return;
    }
    receiveAll();
    if (accepting()) {
        checkLineError();
    }
}

void CloneReader::onTick() {
    if (!accepting()) {
        return;
    }
    if (state_ != State::WaitingForFirstByte) {
        const std::int16_t taken = timeout_;
        timeout_ = static_cast<std::int16_t>(timeout_ - 1);
        if (taken == 0) {
            if (!endAndMaybeRetry(kReceiveTimeout, kReadStoppedDetail)) {
                return;
            }
            state_ = State::WaitingForFirstByte;
        }
    }
    receiveAll();
    if (accepting()) {
        checkLineError();
    }
}

void CloneReader::onLineError() {
    if (accepting()) {
        checkLineError();
    }
}

// Steps until nothing more is waiting: a readyRead that brought the last image bytes and the
// checksum byte together must not leave the checksum byte for the next tick.
void CloneReader::receiveAll() {
    while (accepting() && receiveStep()) {
    }
}

// One receive step; true when it read something.
bool CloneReader::receiveStep() {
    if (state_ == State::WaitingForChecksum) {
        std::uint8_t byte = 0;
        if (port_.read(std::span<std::uint8_t>(&byte, 1)) <= 0) {
            return false;
        }
        // A line error the driver counted with the last bytes spoils the image even when the
        // checksum byte matches: those bytes came in with this one, before any check ran.
        if (checkLineError()) {
            return true;
        }
        if (byte == CloneChecksum(image_)) {
            finish(CloneOutcome::Success);
            return true;
        }
        state_ = State::WaitingForFirstByte;
        endAndMaybeRetry(kChecksumError, kBadChecksumDetail);
        return true;
    }

    if (state_ == State::WaitingForFirstByte) {
        received_ = 0;
    }
    const int missing = kImageBytes - received_;
    const int n = port_.read(
        std::span<std::uint8_t>(image_.data() + received_, static_cast<std::size_t>(missing)));
    if (n <= 0) {
        return false;
    }
    received_ += std::min(n, missing);
    host_.setProgress(received_);
    timeout_ = kTimeoutTicks;
    state_ = received_ == kImageBytes ? State::WaitingForChecksum : State::ReceivingImage;
    return true;
}

bool CloneReader::checkLineError() {
    if (!port_.takeLineError() || state_ == State::WaitingForFirstByte) {
        return false;
    }
    state_ = State::WaitingForFirstByte;
    endAndMaybeRetry(kBadReceiveData);
    return true;
}

} // namespace zelmora::link
