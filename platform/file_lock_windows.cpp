// The file lock on Windows: named mutexes that stand for the file (file_lock.h says why not a
// lock on the file itself).

#include "model/windows_system_path.h"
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

using Clock = std::chrono::steady_clock;

std::wstring Hex(std::uint64_t value, int digits) {
    std::wstring text(static_cast<std::size_t>(digits), L'0');
    for (int at = digits - 1; at >= 0 && value != 0; --at, value >>= 4) {
        text[static_cast<std::size_t>(at)] = L"0123456789abcdef"[value & 0xf];
    }
    return text;
}

// What a call that fills a buffer with a name gives, asked again with the room it asks for;
// `otherwise` when it fails.
template <typename Fill> std::wstring Filled(const std::wstring& otherwise, Fill fill) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = fill(text.data(), static_cast<DWORD>(text.size()));
        if (size == 0) {
            return otherwise;
        }
        const bool fits = size < text.size();
        text.resize(size); // the length, or the room asked for with the closing null
        if (fits) {
            return text;
        }
    }
}

// The mutex name of the name `path`: its full long form in capitals (Windows compares names
// without case), hashed, as a mutex name may not be that long nor hold a backslash. Found
// without opening the file.
std::wstring MutexNameOfName(const std::filesystem::path& path) {
    const std::wstring full = Filled(path.native(), [&](wchar_t* buffer, DWORD room) {
        return ::GetFullPathNameW(path.c_str(), room, buffer, nullptr);
    });
    std::wstring name = Filled(full, [&](wchar_t* buffer, DWORD room) {
        return ::GetLongPathNameW(full.c_str(), buffer, room);
    });
    ::CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    std::uint64_t hash = 0xcbf29ce484222325u; // FNV-1a
    for (const wchar_t c : name) {
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 0x100000001b3u;
    }
    return L"Local\\zelmora-file-lock-name-" + Hex(hash, 16);
}

// The mutex name of the regular file `path` leads to now, from its volume and file index; none
// for a folder, a device, a pipe or a name that leads nowhere. Opened for its attributes only,
// which never waits.
std::optional<std::wstring> MutexNameOfFile(const std::filesystem::path& path) {
    const HANDLE file = ::CreateFileW(WindowsSystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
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

enum class Taken { Yes, Busy, Failed };

// Waits until `deadline` for the mutex `name`.
Taken Take(const std::wstring& name, Clock::time_point deadline, void*& taken) {
    for (;;) {
        const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
        if (mutex == nullptr) {
            return Taken::Failed;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const DWORD waited =
            ::WaitForSingleObject(mutex, static_cast<DWORD>(std::max<long long>(left.count(), 0)));
        // An abandoned mutex: its holder died. The safe save left the file whole.
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
            if (MarkHeldHere(name)) {
                taken = mutex;
                return Taken::Yes;
            }
            ::ReleaseMutex(mutex); // another FileLock of this thread holds it
            ::CloseHandle(mutex);
            if (Clock::now() >= deadline) {
                return Taken::Busy;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        ::CloseHandle(mutex);
        return waited == WAIT_TIMEOUT ? Taken::Busy : Taken::Failed;
    }
}

void Give(void*& mutex, const std::wstring& name) {
    if (mutex == nullptr) {
        return;
    }
    {
        const std::lock_guard guard(heldHereGuard);
        heldHere.erase(name);
    }
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
    mutex = nullptr;
}

FileLock::Outcome OutcomeOf(Taken taken) {
    return taken == Taken::Busy ? FileLock::Outcome::Busy : FileLock::Outcome::NotLocked;
}

} // namespace

FileLock::~FileLock() {
    Give(byFile_.mutex, byFile_.name);
    Give(byName_.mutex, byName_.name);
}

// The mutex of the name first: while it is held, a lock of the same name does not even open the
// file, which could make the holder's save fail.
FileLock::Outcome FileLock::lock(const std::filesystem::path& path,
                                 std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    byName_.name = MutexNameOfName(path);
    if (const Taken taken = Take(byName_.name, deadline, byName_.mutex); taken != Taken::Yes) {
        return OutcomeOf(taken);
    }
    for (;;) {
        const std::optional<std::wstring> file = MutexNameOfFile(path);
        if (!file) {
            Give(byName_.mutex, byName_.name);
            return Outcome::NotLocked;
        }
        byFile_.name = *file;
        if (const Taken taken = Take(byFile_.name, deadline, byFile_.mutex); taken != Taken::Yes) {
            Give(byName_.mutex, byName_.name);
            return OutcomeOf(taken);
        }
        if (MutexNameOfFile(path) == file) {
            return Outcome::Locked;
        }
        // Replaced meanwhile by the save of a program that held it under another name.
        Give(byFile_.mutex, byFile_.name);
    }
}

} // namespace zelmora::platform
