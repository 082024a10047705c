// The files of POSIX systems (Linux, macOS).

#include "model/file_io_shared.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmora {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written == 0) {
            errno = ENOSPC;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Creates the temporary file with the permissions a new file gets (or the target's own).
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                    const struct stat* existing) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary = file_io_detail::TemporaryPathFor(target, attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (existing != nullptr) {
                // Best effort: the saved file keeps the mode the user gave the old one.
                (void)::fchmod(fd, existing->st_mode & 07777);
            }
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// Makes a rename in `target`'s folder durable; a failure here no longer endangers the file.
void SyncFolderOf(const std::filesystem::path& target) {
    const auto folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// The file to load, opened without waiting: a named pipe that nobody writes to then reads as
// empty instead of holding the program forever. Reading itself waits as usual.
class InputFile final : public ByteSource {
public:
    explicit InputFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ >= 0) {
            const int flags = ::fcntl(fd_, F_GETFL);
            if (flags >= 0) {
                (void)::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
            }
        }
    }
    ~InputFile() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // Reads until `count` bytes, the end of the file or an error.
    std::size_t read(std::uint8_t* buffer, std::size_t count) override {
        std::size_t total = 0;
        while (total < count) {
            const ssize_t got = ::read(fd_, buffer + total, count - total);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            total += static_cast<std::size_t>(got);
        }
        return total;
    }

private:
    int fd_;
};

} // namespace

namespace file_io_detail {

SaveResult SaveOver(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // The rename would replace a file that the user may not write (one made read-only to keep
    // it, or someone else's); refuse it as opening it for writing would be refused.
    if (exists && S_ISDIR(existing.st_mode)) {
        return {SaveStatus::CannotCreate, ErrnoText(EISDIR)};
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return {SaveStatus::CannotCreate, "Not a regular file"};
    }
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        return {SaveStatus::CannotCreate, ErrnoText(errno)};
    }
    std::filesystem::path temporary;
    const int fd = CreateTemporary(target, temporary, exists ? &existing : nullptr);
    if (fd < 0) {
        return {SaveStatus::CannotCreate, ErrnoText(errno)};
    }
    bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
        SyncFolderOf(target);
        return {};
    }
    if (written) {
        error = errno;
    }
    ::unlink(temporary.c_str());
    return {SaveStatus::WriteFailed, ErrnoText(error)};
}

} // namespace file_io_detail

std::unique_ptr<ByteSource> OpenInputFile(const std::filesystem::path& path) {
    auto in = std::make_unique<InputFile>(path);
    if (!in->isOpen()) {
        return nullptr;
    }
    return in;
}

std::FILE* CreateLogFile(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "wb");
}

std::string FolderWriteProblem(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return ErrnoText(errno);
    }
    return {};
}

} // namespace zelmora
