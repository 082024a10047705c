#pragma once
// What the POSIX and the Windows file implementations share.

#include "model/file_io.h"

namespace zelmora::file_io_detail {

// A name beside `target` that no other save uses at the same moment. It does not contain the
// target's name, so a name near the file system's length limit can still be saved.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, unsigned attempt);

// The system's half of SaveFileReplacing, on a target that is no symbolic link.
SaveResult SaveOver(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace zelmora::file_io_detail
