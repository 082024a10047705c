#pragma once
// The model's only door to the operating system's files. Each system has its own implementation
// (file_io_posix.cpp, file_io_windows.cpp) and the build compiles the one that fits, so the
// loaders and savers above it are the same everywhere.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace zelmora {

// Where the loader's bytes come from: an open file, memory, or a test's own source.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `count` bytes into `buffer`; fewer only at the end of the data or when reading
    // failed.
    virtual std::size_t read(std::uint8_t* buffer, std::size_t count) = 0;
};

// The file at `path`, opened for reading as the loaders open it (on POSIX a named pipe without a
// writer reads as empty instead of waiting); null when it cannot be opened or is a folder.
std::unique_ptr<ByteSource> OpenInputFile(const std::filesystem::path& path);

// A name that leads to something other than a regular file or a folder: a named pipe, a device,
// a socket. A radio data file is never one, and reading one may wait for ever.
bool IsSpecialFile(const std::filesystem::path& path);

enum class SaveStatus {
    Saved,
    CannotCreate, // the target was refused, or no new file could be made beside it
    WriteFailed,  // writing, flushing or the rename failed
};

struct SaveResult {
    SaveStatus status = SaveStatus::Saved;
    std::string reason; // the system's words for a failure, for a message
    bool ok() const { return status == SaveStatus::Saved; }
};

// Saves `bytes` as the file at `path` without ever leaving it half written: writes a temporary
// file beside it, flushes that to the disk and renames it over the old file (on POSIX with the
// old file's mode). A symbolic link is followed and the file it names is replaced, or made when
// it does not exist yet. A target that is not a regular file, or that the user may not write
// (read-only), is refused although the rename alone could replace it. On failure the temporary
// file is removed and any old file is whole.
SaveResult SaveFileReplacing(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes);

// A new file for writing a log, in binary mode (the same line ends everywhere); null with errno
// set when it cannot be created.
std::FILE* CreateLogFile(const std::filesystem::path& path);

// Why new files cannot be made in `folder`, or empty when they can as far as the system tells
// beforehand.
std::string FolderWriteProblem(const std::filesystem::path& folder);

} // namespace zelmora
