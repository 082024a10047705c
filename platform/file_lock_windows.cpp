// The file lock on Windows: a named mutex that stands for the file (file_lock.h says why not a
// lock on the file itself).

#include "platform/file_lock.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace zelmora::platform {
namespace {

std::wstring Hex(std::uint64_t value, int digits) {
    std::wstring text(static_cast<std::size_t>(digits), L'0');
    for (int at = digits - 1; at >= 0 && value != 0; --at, value >>= 4) {
        text[static_cast<std::size_t>(at)] = L"0123456789abcdef"[value & 0xf];
    }
    return text;
}

// The mutex name of the regular file `path` leads to now, from its volume and file index; none
// for a folder, a device, a pipe or a name that leads nowhere. Opened for its attributes only,
// which never waits and keeps no one from replacing the file meanwhile.
std::optional<std::wstring> MutexNameOf(const std::filesystem::path& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = ::GetFileType(file) == FILE_TYPE_DISK &&
                         ::GetFileInformationByHandle(file, &info) &&
                         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    ::CloseHandle(file);
    if (!regular) {
        return std::nullopt;
    }
    const std::uint64_t index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return L"Local\\zelmora-file-lock-" + Hex(info.dwVolumeSerialNumber, 8) + L"-" + Hex(index, 16);
}

// A thread that owns a mutex gets it again at once, so the names this program holds are kept
// here: a second FileLock on a file this program has locked waits, as on POSIX.
std::mutex heldHereGuard;
std::set<std::wstring> heldHere;

bool MarkHeldHere(const std::wstring& name) {
    const std::lock_guard guard(heldHereGuard);
    return heldHere.insert(name).second;
}

void UnmarkHeldHere(const std::wstring& name) {
    const std::lock_guard guard(heldHereGuard);
    heldHere.erase(name);
}

} // namespace

FileLock::~FileLock() {
    if (mutex_ != nullptr) {
        UnmarkHeldHere(name_);
        ::ReleaseMutex(mutex_);
        ::CloseHandle(mutex_);
    }
}

FileLock::Outcome FileLock::lock(const std::filesystem::path& path,
                                 std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const std::optional<std::wstring> name = MutexNameOf(path);
        if (!name) {
            return Outcome::NotLocked;
        }
        const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name->c_str());
        if (mutex == nullptr) {
            return Outcome::NotLocked;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const DWORD waited =
            ::WaitForSingleObject(mutex, static_cast<DWORD>(std::max<long long>(left.count(), 0)));
        bool heldByThisThread = false;
        // An abandoned mutex: its holder died. The safe save left the file whole.
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
            if (MarkHeldHere(*name)) {
                if (MutexNameOf(path) == name) {
                    mutex_ = mutex;
                    name_ = *name;
                    return Outcome::Locked;
                }
                // Replaced meanwhile by the save of the program that held it.
                UnmarkHeldHere(*name);
                ::ReleaseMutex(mutex);
                ::CloseHandle(mutex);
                continue;
            }
            ::ReleaseMutex(mutex); // another FileLock of this thread holds it
            heldByThisThread = true;
        }
        ::CloseHandle(mutex);
        if (waited == WAIT_FAILED) {
            return Outcome::NotLocked;
        }
        if (Clock::now() >= deadline) {
            return Outcome::Busy;
        }
        if (heldByThisThread) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

} // namespace zelmora::platform
