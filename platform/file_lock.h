#pragma once
// An exclusive lock on a radio data file for a whole read-change-write, so that two commands
// changing one file at once do not lose one of the changes: the second waits for the first.
// Advisory: it guards against every zelmora-cli command that changes a file, as each takes it.
//
// A safe save replaces the file by a new one under the same name, so a lock on the old file
// would guard nothing: after locking, the name is checked to still lead to the locked file, and
// when it does not the lock is taken again on the new one.
//
// On POSIX the lock is flock on the file itself, and the system gives it back when the program
// ends however it ends. On Windows a lock on the file itself would need a handle kept open on it,
// and Windows refuses to rename over a file that is open, so the safe save would fail. There the
// lock is two named mutexes of the logon session: one named after the file's full name, taken
// before the file is opened at all, and one after the file's identity (its volume and file
// index), for its other names. An abandoned mutex is taken over, so a holder that dies frees the
// lock too. A mutex belongs to a thread: on Windows a FileLock goes away on the thread that
// locked it.

#include <chrono>
#include <filesystem>
#include <string>

namespace zelmora::platform {

class FileLock {
public:
    enum class Outcome {
        Locked,   // held until the FileLock goes away
        Busy,     // another program, or another FileLock here, held it for the whole wait
        NotLocked // no regular file of that name (the loader says why)
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to `wait` for the lock. Never blocks on a FIFO or a device: anything other than a
    // regular file is NotLocked at once.
    Outcome lock(const std::filesystem::path& path, std::chrono::milliseconds wait);

private:
#ifdef _WIN32
    struct Mutex {
        void* mutex = nullptr; // owned while locked
        std::wstring name;
    };
    Mutex byName_;
    Mutex byFile_;
#else
    int fd_ = -1;
#endif
};

} // namespace zelmora::platform
