/*
 * Plays the program's end of the serial line for the tests, on a non-blocking descriptor in raw
 * mode. Both reading methods loop over readSome(), which waits in poll() and takes one chunk,
 * until they have enough, the line hangs up or a deadline passes. Each chunk is counted and
 * time-stamped, and bursts() later groups those stamps. The counters restart only in read(), so
 * query them before the next call.
 */
#include "serial_client.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace zelmora::standin::test {
namespace {

using Clock = std::chrono::steady_clock;

// Rounds up so that 0.4 ms left becomes 1 and not 0, which would make the caller's loop spin. The
// clamp matters because poll() takes a negative timeout as no limit.
int RemainingMs(Clock::time_point end) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

} // namespace

SerialClient::SerialClient(const std::string& device) {
    // O_CLOEXEC keeps programs started later from inheriting the descriptor, which would hold the
    // line open after close().
    fd_ = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    termios mode{};
    tcgetattr(fd_, &mode);
    // Without raw mode the terminal layer could echo, translate or hold back bytes.
    cfmakeraw(&mode);
    mode.c_cflag |= CS8 | CSTOPB | CLOCAL | CREAD;
    mode.c_cc[VMIN] = 0;
    mode.c_cc[VTIME] = 0;
    cfsetispeed(&mode, B9600);
    cfsetospeed(&mode, B9600);
    tcsetattr(fd_, TCSANOW, &mode);
}

SerialClient::~SerialClient() {
    close();
}

void SerialClient::close() {
    // The check lets a test close early and the destructor close again.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool SerialClient::readSome(std::vector<std::uint8_t>& into, std::size_t most,
                            std::chrono::milliseconds limit) {
    pollfd entry{fd_, POLLIN, 0};
    // A timeout and an interrupted poll both count as "nothing yet"; the caller's deadline ends
    // the wait.
    if (poll(&entry, 1, static_cast<int>(limit.count())) <= 0) {
        return true;
    }
    // Tested before POLLHUP, since both can be set while the last bytes still wait to be read.
    if (entry.revents & POLLIN) {
        std::uint8_t buffer[4096];
        const ssize_t got = ::read(fd_, buffer, std::min(most, sizeof buffer));
        if (got > 0) {
            ++readCalls_;
            readTimes_.push_back(Clock::now());
            into.insert(into.end(), buffer, buffer + got);
            return true;
        }
        if (got < 0 && errno == EAGAIN) {
            return true;
        }
        return false; // 0 or EIO: hung up
    }
    return (entry.revents & (POLLHUP | POLLERR)) == 0;
}

// With a gap of 25 ms, reads at 0, 2 and 52 ms make 2 bursts: the first read opens one and the
// step of 50 opens another.
std::size_t SerialClient::bursts(std::chrono::milliseconds gap) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < readTimes_.size(); ++i) {
        if (i == 0 || readTimes_[i] - readTimes_[i - 1] >= gap) {
            ++count;
        }
    }
    return count;
}

std::vector<std::uint8_t> SerialClient::read(std::size_t count, std::chrono::milliseconds limit) {
    std::vector<std::uint8_t> bytes;
    readCalls_ = 0;
    readTimes_.clear();
    const auto end = Clock::now() + limit;
    while (bytes.size() < count && Clock::now() < end) {
        if (!readSome(bytes, count - bytes.size(), std::chrono::milliseconds(RemainingMs(end)))) {
            break;
        }
    }
    return bytes;
}

SerialClient::Drained SerialClient::readUntilHangUp(std::chrono::milliseconds limit) {
    Drained drained;
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (!readSome(drained.bytes, 4096, std::chrono::milliseconds(RemainingMs(end)))) {
            drained.hungUp = true;
            break;
        }
    }
    return drained;
}

bool SerialClient::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (done < bytes.size() && Clock::now() < end) {
        const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (put > 0) {
            done += static_cast<std::size_t>(put);
        } else if (put < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            // The line has no room: wait up to 10 ms and try again, instead of spinning until the
            // ten-second deadline.
            pollfd entry{fd_, POLLOUT, 0};
            poll(&entry, 1, 10);
        }
    }
    return done == bytes.size();
}

} // namespace zelmora::standin::test
