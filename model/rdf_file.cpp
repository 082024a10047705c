#include "model/rdf_file.h"

#include "model/cp1252.h"
#include "model/path_text.h"
#include "model/rdf_header.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define ZELMORA_POSIX_FILES 1
#endif

namespace zelmora {
namespace {

constexpr std::size_t kHeaderRead = doc::kHeaderSize;
constexpr std::size_t kBodyRead = kDocumentSize - doc::kHeaderSize;

bool Fail(MessageSink& sink, std::string_view message) {
    sink.showError(message);
    return false;
}

bool FailWithPath(MessageSink& sink, std::string_view message, const std::filesystem::path& path) {
    std::string text(message);
    text += PathToUtf8(path);
    return Fail(sink, text);
}

// A name beside the target that no other save uses at the same moment. It does not contain the
// target's name, so a name near the file system's length limit can still be saved.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name = ".zelmora-save-" + std::to_string(stamp % 1000000) + "-" +
                             std::to_string(counter++) + "-" + std::to_string(attempt) + ".tmp";
    return target.parent_path() / name;
}

#ifdef ZELMORA_POSIX_FILES

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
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
        temporary = TemporaryPathFor(target, attempt);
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

bool WriteReplacing(MessageSink& sink, const RadioDocument& document,
                    const std::filesystem::path& shownPath, const std::filesystem::path& target) {
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // The rename would replace a file that the user may not write (one made read-only to keep
    // it, or someone else's); refuse it as opening it for writing would be refused.
    if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        return FailWithPath(sink, "Cannot create file:\n", shownPath);
    }
    std::filesystem::path temporary;
    const int fd = CreateTemporary(target, temporary, exists ? &existing : nullptr);
    if (fd < 0) {
        return FailWithPath(sink, "Cannot create file:\n", shownPath);
    }
    bool written = WriteAll(fd, document.data(), kDocumentSize) && ::fsync(fd) == 0;
    written = (::close(fd) == 0) && written;
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
        // Make the rename itself durable; a failure here no longer endangers the file.
        const auto directory =
            target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
        const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            (void)::fsync(dirFd);
            ::close(dirFd);
        }
        return true;
    }
    ::unlink(temporary.c_str());
    return FailWithPath(sink, "Error writing file:\n", shownPath);
}

#else

bool WriteReplacing(MessageSink& sink, const RadioDocument& document,
                    const std::filesystem::path& shownPath, const std::filesystem::path& target) {
    std::error_code error;
    const auto status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) &&
        (!std::filesystem::is_regular_file(status) ||
         (status.permissions() & std::filesystem::perms::owner_write) ==
             std::filesystem::perms::none)) {
        return FailWithPath(sink, "Cannot create file:\n", shownPath);
    }
    std::filesystem::path temporary;
    std::ofstream out;
    for (unsigned attempt = 0; attempt < 100 && !out.is_open(); ++attempt) {
        temporary = TemporaryPathFor(target, attempt);
        if (!std::filesystem::exists(temporary, error)) {
            out.open(temporary, std::ios::binary | std::ios::trunc);
        }
    }
    if (!out.is_open()) {
        return FailWithPath(sink, "Cannot create file:\n", shownPath);
    }
    out.write(reinterpret_cast<const char*>(document.data()),
              static_cast<std::streamsize>(kDocumentSize));
    out.flush();
    const bool written = out.good();
    out.close();
    if (written && !out.fail()) {
        std::filesystem::rename(temporary, target, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(temporary, error);
    return FailWithPath(sink, "Error writing file:\n", shownPath);
}

#endif

#ifdef ZELMORA_POSIX_FILES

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
    ~InputFile() {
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

#else

class InputFile final : public ByteSource {
public:
    explicit InputFile(const std::filesystem::path& path) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            in_.open(path, std::ios::binary);
        }
    }

    bool isOpen() const { return in_.is_open(); }

    std::size_t read(std::uint8_t* buffer, std::size_t count) override {
        in_.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
        return static_cast<std::size_t>(in_.gcount());
    }

private:
    std::ifstream in_;
};

#endif

// Whether the header holds exactly these bytes at this offset.
bool HeaderHolds(const RadioDocument& document, std::size_t offset, std::string_view value) {
    return std::equal(value.begin(), value.end(), document.data() + offset,
                      [](char expected, std::uint8_t held) {
                          return static_cast<std::uint8_t>(expected) == held;
                      });
}

} // namespace

std::size_t MemoryByteSource::read(std::uint8_t* buffer, std::size_t count) {
    const std::size_t n = std::min(count, rest_.size());
    std::copy_n(rest_.begin(), n, buffer);
    rest_ = rest_.subspan(n);
    return n;
}

bool ReadRadioDataFile(MessageSink& sink, RadioDocument& destination, ByteSource& source,
                       std::string_view shownName) {
    RadioDocument loaded;
    std::uint8_t* bytes = loaded.data();
    if (source.read(bytes, kHeaderRead) < kHeaderRead ||
        !HeaderHolds(loaded, hdr::kMagic, hdr::kMagicValue)) {
        return Fail(sink, "Not a radio data file:\n" + std::string(shownName));
    }
    if (!HeaderHolds(loaded, hdr::kModelCode, hdr::kModelCodeValue)) {
        return Fail(sink, "Radio data file for for different radio:\n" +
                              Cp1252ToUtf8(RadioTypeName(loaded)));
    }
    if (loaded.u32(hdr::kFileLength) != kDocumentSize) {
        return Fail(sink, "Radio data file has invalid header");
    }
    if (source.read(bytes + kHeaderRead, kBodyRead) < kBodyRead) {
        return Fail(sink, "Radio data file has invalid format");
    }
    destination = loaded;
    return true;
}

std::unique_ptr<ByteSource> OpenInputFile(const std::filesystem::path& path) {
    auto in = std::make_unique<InputFile>(path);
    if (!in->isOpen()) {
        return nullptr;
    }
    return in;
}

bool LoadRadioDataFile(MessageSink& sink, RadioDocument& destination,
                       const std::filesystem::path& path) {
    const auto in = OpenInputFile(path);
    if (!in) {
        return FailWithPath(sink, "Cannot open file:\n", path);
    }
    return ReadRadioDataFile(sink, destination, *in, PathToUtf8(path));
}

bool WriteRadioDataFile(MessageSink& sink, const RadioDocument& document,
                        const std::filesystem::path& path) {
    std::filesystem::path target = path;
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        const auto resolved = std::filesystem::weakly_canonical(path, error);
        if (error) {
            return FailWithPath(sink, "Cannot create file:\n", path);
        }
        target = resolved;
    }
    return WriteReplacing(sink, document, path, target);
}

} // namespace zelmora
