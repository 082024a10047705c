#pragma once
// A pseudo-terminal for the serial port tests: the test holds the master side, the port under
// test opens the slave device. Plus a bounded way to let Qt's event loop run.

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace zelmora::link::testing {

class PtyPair {
public:
    PtyPair() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            slave_ = QString::fromLocal8Bit(::ptsname(master_));
        }
    }
    ~PtyPair() { closeMaster(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0 && !slave_.isEmpty(); }
    const QString& slavePath() const { return slave_; }

    void send(const std::vector<std::uint8_t>& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const auto n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) {
                return;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    // What the port has sent, waiting at most `bound` for `count` bytes.
    std::vector<std::uint8_t> receive(std::size_t count, std::chrono::milliseconds bound) {
        std::vector<std::uint8_t> bytes;
        const auto end = std::chrono::steady_clock::now() + bound;
        while (bytes.size() < count && std::chrono::steady_clock::now() < end) {
            pollfd fd{master_, POLLIN, 0};
            if (::poll(&fd, 1, 10) == 1 && (fd.revents & POLLIN) != 0) {
                std::uint8_t buffer[256];
                const auto n = ::read(master_, buffer, sizeof buffer);
                if (n <= 0) {
                    break;
                }
                bytes.insert(bytes.end(), buffer, buffer + n);
            }
        }
        return bytes;
    }
    // Whatever has come by the time the first bytes arrive, waiting at most `bound`.
    std::vector<std::uint8_t> receiveSome(std::chrono::milliseconds bound) {
        pollfd fd{master_, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(bound.count())) != 1 || (fd.revents & POLLIN) == 0) {
            return {};
        }
        std::uint8_t buffer[256];
        const auto n = ::read(master_, buffer, sizeof buffer);
        return n > 0 ? std::vector<std::uint8_t>(buffer, buffer + n) : std::vector<std::uint8_t>{};
    }
    void closeMaster() {
        if (master_ >= 0) {
            ::close(master_);
            master_ = -1;
        }
    }

private:
    int master_ = -1;
    QString slave_;
};

// Runs Qt's events until the condition holds or the bound passes; returns the condition.
inline bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void PumpFor(std::chrono::milliseconds span) {
    PumpUntil([] { return false; }, span);
}

} // namespace zelmora::link::testing
