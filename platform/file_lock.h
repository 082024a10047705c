#pragma once
// An exclusive lock on a radio data file for a whole read-change-write, so that two commands
// changing one file at once do not lose one of the changes: the second waits for the first.
//
// The lock is taken on the file itself (flock, advisory: every zelmora-cli command that changes
// a file takes it). A safe save replaces the file by a new one under the same name, so a lock
// taken on the old file would guard nothing: after locking, the name is checked to still lead
// to the locked file, and when it does not the lock is taken again on the new one.
// Where the platform has no such lock, locking always succeeds and guards nothing.

#include <chrono>
#include <filesystem>

namespace zelmora::platform {

class FileLock {
public:
    enum class Outcome {
        Locked,   // held until the FileLock goes away
        Busy,     // another program held it for the whole wait
        NotLocked // no regular file of that name (the loader says why), or no lock here
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to `wait` for the lock. Never blocks on a FIFO or a device.
    Outcome lock(const std::filesystem::path& path, std::chrono::milliseconds wait);

private:
    int fd_ = -1;
};

} // namespace zelmora::platform
