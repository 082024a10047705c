// The files of Windows, through the wide-character calls: any file name reaches the system as
// the user typed it, whatever the code page.

#include "model/file_io_shared.h"
#include "model/windows_system_path.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace zelmora {
namespace {

// The system's words for an error code, in UTF-8, without the closing period and line end.
std::string ErrorText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result;
    if (length > 0) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr,
                                               0, nullptr, nullptr);
        result.resize(static_cast<std::size_t>(size));
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), result.data(), size,
                              nullptr, nullptr);
    }
    ::LocalFree(text);
    while (!result.empty() &&
           (result.back() == '\r' || result.back() == '\n' || result.back() == '.')) {
        result.pop_back();
    }
    return result.empty() ? "Windows error " + std::to_string(code) : result;
}

std::string LastErrorText() {
    return ErrorText(::GetLastError());
}

// The name to hand the system. A path longer than the old limit of 260 characters goes as an
// extended-length path, which takes only backslashes and no "." or "..", so it is made absolute
// and normal first; shorter ones go as given, so device names keep their meaning.
std::wstring SystemPath(const std::filesystem::path& path) {
    constexpr std::size_t kOldLimit = MAX_PATH - 12; // what CreateDirectory allows for
    if (path.native().size() < kOldLimit) {
        return path.native();
    }
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    if (error) {
        return path.native();
    }
    std::wstring text = absolute.lexically_normal().make_preferred().native();
    if (text.starts_with(L"\\\\?\\") || text.starts_with(L"\\\\.\\")) {
        return text;
    }
    if (text.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + text.substr(2);
    }
    return L"\\\\?\\" + text;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool close() {
        const bool closed = !isOpen() || ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }
    void reset(HANDLE handle) {
        close();
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr)) {
            return false;
        }
        if (written == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// What a save finds at its target. Opened for its attributes only, which works for folders and
// devices too and does not disturb others who have the file open.
struct Existing {
    bool exists = false;
    bool regular = false;
    bool folder = false;
    DWORD attributes = 0;
    DWORD error = ERROR_SUCCESS; // why the target could not be looked at
};

Existing LookAt(const std::wstring& name) {
    Existing found;
    Handle file(::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.isOpen()) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            found.exists = true;
            found.error = error;
        }
        return found;
    }
    found.exists = true;
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info)) {
        return found;
    }
    found.attributes = info.dwFileAttributes;
    found.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A file on the disk that is a reparse point (a cloud file that is not downloaded, say) is
    // still the user's document.
    found.regular = !found.folder;
    return found;
}

class InputFile final : public ByteSource {
public:
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS, as the loaders want.
    explicit InputFile(const std::filesystem::path& path)
        : file_(::CreateFileW(SystemPath(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

    bool isOpen() const { return file_.isOpen(); }

    std::size_t read(std::uint8_t* buffer, std::size_t count) override {
        std::size_t total = 0;
        while (total < count) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - total, 1u << 30));
            DWORD got = 0;
            if (!::ReadFile(file_.get(), buffer + total, chunk, &got, nullptr) || got == 0) {
                break;
            }
            total += got;
        }
        return total;
    }

private:
    Handle file_;
};

} // namespace

namespace {

// Another program may hold the file open for a moment (a virus scanner or an indexer looking at
// the file just written, a backup tool, another zelmora reading it), and Windows refuses to
// replace an open file: the rename is tried again for a while before the save fails.
constexpr int kRenameAttempts = 40;
constexpr DWORD kRenamePauseMilliseconds = 50;

bool MayPassSoon(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

bool ReplaceByRenaming(const std::wstring& from, const std::wstring& to, DWORD& error) {
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        error = ::GetLastError();
        if (attempt == kRenameAttempts || !MayPassSoon(error)) {
            return false;
        }
        ::Sleep(kRenamePauseMilliseconds);
    }
}

} // namespace

namespace file_io_detail {

SaveResult SaveOver(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    const std::wstring targetName = SystemPath(target);
    const Existing existing = LookAt(targetName);
    if (existing.error != ERROR_SUCCESS) {
        return {SaveStatus::CannotCreate, ErrorText(existing.error)};
    }
    if (existing.folder) {
        return {SaveStatus::CannotCreate, std::strerror(EISDIR)};
    }
    if (existing.exists && !existing.regular) {
        return {SaveStatus::CannotCreate, "Not a regular file"};
    }
    // The rename would replace a read-only file; the user made it so to keep it.
    if ((existing.attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return {SaveStatus::CannotCreate, ErrorText(ERROR_ACCESS_DENIED)};
    }
    // The new file gets the folder's permissions, as any new file there.
    std::wstring temporaryName;
    Handle temporary(INVALID_HANDLE_VALUE);
    for (unsigned attempt = 0; attempt < 100 && !temporary.isOpen(); ++attempt) {
        temporaryName = SystemPath(TemporaryPathFor(target, attempt));
        temporary.reset(::CreateFileW(temporaryName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD error = ::GetLastError();
        if (!temporary.isOpen() && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return {SaveStatus::CannotCreate, ErrorText(error)};
        }
    }
    if (!temporary.isOpen()) {
        return {SaveStatus::CannotCreate, LastErrorText()};
    }
    bool written = WriteAll(temporary.get(), bytes.data(), bytes.size()) &&
                   ::FlushFileBuffers(temporary.get());
    DWORD error = ::GetLastError();
    if (!temporary.close() && written) {
        written = false;
        error = ::GetLastError();
    }
    if (written && ReplaceByRenaming(temporaryName, targetName, error)) {
        return {};
    }
    ::DeleteFileW(temporaryName.c_str());
    return {SaveStatus::WriteFailed, ErrorText(error)};
}

} // namespace file_io_detail

std::wstring WindowsSystemPath(const std::filesystem::path& path) {
    return SystemPath(path);
}

std::unique_ptr<ByteSource> OpenInputFile(const std::filesystem::path& path) {
    auto in = std::make_unique<InputFile>(path);
    if (!in->isOpen()) {
        return nullptr;
    }
    return in;
}

std::FILE* CreateLogFile(const std::filesystem::path& path) {
    return ::_wfopen(SystemPath(path).c_str(), L"wb");
}

std::string FolderWriteProblem(const std::filesystem::path& folder) {
    // A folder's read-only attribute does not keep files out of it, so only its being a
    // folder is known beforehand.
    const DWORD attributes = ::GetFileAttributesW(SystemPath(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return LastErrorText();
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return std::strerror(ENOTDIR);
    }
    return {};
}

} // namespace zelmora
