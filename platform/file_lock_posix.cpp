// The file lock on POSIX: flock on the file itself.

#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zelmora::platform {

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_); // gives the lock back
    }
}

FileLock::Outcome FileLock::lock(const std::filesystem::path& path,
                                 std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            return Outcome::NotLocked;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return Outcome::NotLocked;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat named {};
            if (::stat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                named.st_ino == opened.st_ino) {
                fd_ = fd;
                return Outcome::Locked;
            }
            ::close(fd); // replaced meanwhile by the save of the program that held it
            continue;
        }
        ::close(fd);
        if (Clock::now() >= deadline) {
            return Outcome::Busy;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace zelmora::platform
