/*
 * Serves the master side of a pseudo-terminal through two socket notifiers. What the program
 * writes goes through readFromProgram() into received_, then to the echo and to onReceived; what
 * the test sends queues in pending_ and leaves through pushPending(). An early return from the
 * constructor leaves both notifiers null, hence the tests for them elsewhere.
 */
#include "tests/support/pty_line.h"

#include "tests/support/event_pump.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace zelmora::test_support {

PtyLine::PtyLine() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        return;
    }
    const char* name = ::ptsname(master_);
    if (name == nullptr) {
        return;
    }
    devicePath_ = QString::fromLocal8Bit(name);
    keepOpen_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (keepOpen_ >= 0) {
        // Raw mode keeps the terminal layer from echoing or translating bytes; it is set before
        // anyone can learn the device path.
        termios raw{};
        if (::tcgetattr(keepOpen_, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(keepOpen_, TCSANOW, &raw);
        }
    }
    readNotifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    QObject::connect(readNotifier_.get(), &QSocketNotifier::activated, readNotifier_.get(),
                     [this] { readFromProgram(); });
    writeNotifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Write);
    // An idle line is nearly always writable, so this notifier is on only while pending_ holds
    // bytes.
    writeNotifier_->setEnabled(false);
    QObject::connect(writeNotifier_.get(), &QSocketNotifier::activated, writeNotifier_.get(),
                     [this] { pushPending(); });
}

PtyLine::~PtyLine() {
    hangUp();
    readNotifier_.reset();
    writeNotifier_.reset();
}

void PtyLine::send(const QByteArray& bytes) {
    if (master_ < 0) {
        return;
    }
    pending_ += bytes;
    pushPending();
}

void PtyLine::send(const std::vector<std::uint8_t>& bytes) {
    send(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size())));
}

std::vector<std::uint8_t> PtyLine::take(std::size_t count, std::chrono::milliseconds bound) {
    const auto wanted = static_cast<qsizetype>(count);
    // With 10 bytes received and 4 taken, a call for 8 waits for 2 more; if the bound passes first
    // it returns the 6 there are.
    PumpUntil([&] { return received_.size() - taken_ >= wanted; }, bound);
    const qsizetype n = std::min(wanted, received_.size() - taken_);
    const auto* begin = reinterpret_cast<const std::uint8_t*>(received_.constData()) + taken_;
    taken_ += n;
    return {begin, begin + n};
}

void PtyLine::pushPending() {
    while (!pending_.isEmpty()) {
        const ssize_t n = ::write(master_, pending_.constData(), pending_.size());
        if (n <= 0) {
            break; // full for now: the write notifier carries on
        }
        pending_.remove(0, n);
    }
    if (writeNotifier_) {
        writeNotifier_->setEnabled(master_ >= 0 && !pending_.isEmpty());
    }
}

void PtyLine::readFromProgram() {
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            // EAGAIN only means that everything has been read; after another error the notifier
            // could keep firing.
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                readNotifier_->setEnabled(false); // the line is gone
            }
            return;
        }
        const QByteArray chunk(buffer, static_cast<qsizetype>(n));
        received_ += chunk;
        // The echo is queued before the callback runs, so a reply sent from onReceived follows it
        // on the line.
        if (echo) {
            send(chunk);
        }
        if (onReceived) {
            onReceived(chunk);
        }
    }
}

// The notifiers stay (disabled): this may run inside one of their own signals.
void PtyLine::hangUp() {
    if (readNotifier_) {
        readNotifier_->setEnabled(false);
    }
    if (writeNotifier_) {
        writeNotifier_->setEnabled(false);
    }
    if (keepOpen_ >= 0) {
        ::close(keepOpen_);
        keepOpen_ = -1;
    }
    if (master_ >= 0) {
        ::close(master_);
        // With both descriptors at -1 a second call, such as the destructor's, closes nothing.
        master_ = -1;
    }
}

} // namespace zelmora::test_support
