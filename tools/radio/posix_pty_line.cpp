// The stand-in's line on POSIX systems: the master side of a pseudo-terminal.
//
// How the stand-in tells that the program has the device open: right after creating the pair it
// opens the slave once itself (to set raw mode) and closes it again. From then on poll() reports
// POLLHUP on the master for as long as no one has the slave open, so POLLHUP clearing means the
// program opened the device, and POLLHUP coming back means it closed it. Bytes written to the
// master stay queued for the slave across the program's close and reopen, but are lost when the
// master closes.

#include "tools/radio/radio_line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace zelmora::standin {
namespace {

constexpr auto kPollSlice = std::chrono::milliseconds(20);

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Milliseconds for poll(): the time left, at most one slice, rounded up so that a wait never
// spins with a zero timeout before the deadline.
int PollTimeout(const Deadline& deadline) {
    const auto left = std::min<Clock::duration>(deadline.left(), kPollSlice);
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<int>(ms);
}

bool MakeRaw(int fd, std::string& error) {
    termios mode{};
    if (tcgetattr(fd, &mode) != 0) {
        error = SystemError("cannot read the line settings");
        return false;
    }
    cfmakeraw(&mode);
    mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    mode.c_cflag |= CS8 | CSTOPB | CLOCAL | CREAD;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    cfsetispeed(&mode, B9600);
    cfsetospeed(&mode, B9600);
    if (tcsetattr(fd, TCSANOW, &mode) != 0) {
        error = SystemError("cannot set the line to raw mode");
        return false;
    }
    return true;
}

class PtyLine final : public RadioLine {
public:
    PtyLine(int master, std::string slavePath)
        : master_(master), slavePath_(std::move(slavePath)) {}
    ~PtyLine() override { hangUp(); }
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    const std::string& devicePath() const override { return slavePath_; }
    const std::string& errorText() const override { return error_; }

    LineStatus waitForProgram(const Deadline& deadline) override {
        for (;;) {
            pollfd entry{master_, POLLIN, 0};
            if (poll(&entry, 1, 0) < 0 && errno != EINTR) {
                return fail("cannot watch the line");
            }
            if ((entry.revents & POLLHUP) == 0) {
                return LineStatus::Ok;
            }
            if (deadline.passed()) {
                return LineStatus::TimedOut;
            }
            // POLLHUP stays set while no one has the device open, so poll() cannot wait for
            // the open itself: look again shortly.
            std::this_thread::sleep_for(
                std::min<Clock::duration>(deadline.left(), std::chrono::milliseconds(5)));
        }
    }

    LineStatus waitForInput(const Deadline& deadline) override {
        for (;;) {
            pollfd entry{master_, POLLIN, 0};
            const int ready = poll(&entry, 1, PollTimeout(deadline));
            if (ready < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return fail("cannot watch the line");
            }
            if (entry.revents & POLLIN) {
                return LineStatus::Ok; // what the program wrote before closing is still read
            }
            if (entry.revents & POLLHUP) {
                return LineStatus::ProgramClosed;
            }
            if (entry.revents & (POLLERR | POLLNVAL)) {
                errno = EIO;
                return fail("the line failed");
            }
            if (deadline.passed()) {
                return LineStatus::TimedOut;
            }
        }
    }

    std::optional<std::size_t> readAvailable(std::span<std::uint8_t> buffer) override {
        for (;;) {
            const ssize_t got = read(master_, buffer.data(), buffer.size());
            if (got >= 0) {
                return static_cast<std::size_t>(got);
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EIO) {
                return 0; // EIO: the program has closed the device
            }
            fail("cannot read from the line");
            return std::nullopt;
        }
    }

    LineStatus writeAll(std::span<const std::uint8_t> bytes, const Deadline& deadline) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            pollfd entry{master_, POLLOUT, 0};
            if (poll(&entry, 1, 0) < 0 && errno != EINTR) {
                return fail("cannot watch the line");
            }
            if (entry.revents & POLLHUP) {
                return LineStatus::ProgramClosed;
            }
            const ssize_t put = write(master_, bytes.data() + done, bytes.size() - done);
            if (put > 0) {
                done += static_cast<std::size_t>(put);
                continue;
            }
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put < 0 && errno == EIO) {
                return LineStatus::ProgramClosed;
            }
            if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                return fail("cannot write to the line");
            }
            // The program's receive queue is full: wait until it reads.
            if (deadline.passed()) {
                return LineStatus::TimedOut;
            }
            entry = {master_, POLLOUT, 0};
            if (poll(&entry, 1, PollTimeout(deadline)) < 0 && errno != EINTR) {
                return fail("cannot watch the line");
            }
        }
        return LineStatus::Ok;
    }

    std::optional<std::size_t> unreadByProgram() override {
        // Only the slave side can tell how much waits in its receive queue. A program that asked
        // for exclusive use of the device makes this open fail; then it cannot be told.
        const int slave = open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (slave < 0) {
            return std::nullopt;
        }
        // Written bytes reach the slave's queue a moment later, through the kernel's buffer
        // work; poll() on the slave finishes that work first, so the count below is complete.
        pollfd entry{slave, POLLIN, 0};
        const int ready = poll(&entry, 1, 0);
        int waiting = 0;
        const bool known = ready >= 0 && ioctl(slave, FIONREAD, &waiting) == 0;
        close(slave);
        if (!known || waiting < 0) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(waiting);
    }

    void hangUp() override {
        if (master_ >= 0) {
            close(master_);
            master_ = -1;
        }
    }

private:
    LineStatus fail(const std::string& what) {
        error_ = SystemError(what);
        return LineStatus::Failed;
    }

    int master_;
    std::string slavePath_;
    std::string error_;
};

} // namespace

std::unique_ptr<RadioLine> OpenRadioLine(std::string& error) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        error = SystemError("cannot create a pseudo-terminal");
        return nullptr;
    }
    auto giveUp = [&](const std::string& what) {
        error = SystemError(what);
        close(master);
        return nullptr;
    };
    if (fcntl(master, F_SETFD, FD_CLOEXEC) != 0 ||
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK) != 0) {
        return giveUp("cannot set up the pseudo-terminal");
    }
    if (grantpt(master) != 0 || unlockpt(master) != 0) {
        return giveUp("cannot unlock the pseudo-terminal");
    }
    const char* name = ptsname(master);
    if (name == nullptr) {
        return giveUp("cannot name the pseudo-terminal");
    }
    std::string slavePath = name;
    const int slave = open(slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        return giveUp("cannot open " + slavePath);
    }
    const bool raw = MakeRaw(slave, error);
    close(slave); // from now on POLLHUP on the master means "not open"
    if (!raw) {
        close(master);
        return nullptr;
    }
    return std::make_unique<PtyLine>(master, std::move(slavePath));
}

LineStatus WaitForEnterKey(const Deadline& deadline, std::string& error) {
    // The deadline is looked at on every round: input that never holds a newline (/dev/zero, a
    // file of one long line) must not keep the stand-in waiting past its time-out.
    std::array<char, 256> typed{};
    while (!deadline.passed()) {
        pollfd entry{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&entry, 1, PollTimeout(deadline));
        if (ready < 0 && errno != EINTR) {
            error = SystemError("cannot watch standard input");
            return LineStatus::Failed;
        }
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = read(STDIN_FILENO, typed.data(), typed.size());
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
            error = "standard input closed before Enter was pressed";
            return LineStatus::Failed;
        }
        if (got > 0 && std::find(typed.begin(), typed.begin() + got, '\n') != typed.begin() + got) {
            return LineStatus::Ok;
        }
        if (got == static_cast<ssize_t>(typed.size())) {
            // More than anyone types at once: a file or device without end. A pause, so that
            // reading it does not take a whole processor until the time-out.
            std::this_thread::sleep_for(
                std::min<Clock::duration>(deadline.left(), std::chrono::milliseconds(20)));
        }
    }
    return LineStatus::TimedOut;
}

void IgnoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace zelmora::standin
