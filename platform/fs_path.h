#pragma once
// Qt paths to the standard library's, without losing characters on any platform.

#include <QString>
#include <filesystem>

namespace zelmora::platform {

// The name as the file system spells it (UTF-16 on Windows, the local 8-bit encoding elsewhere).
std::filesystem::path ToFsPath(const QString& path);
// The other way round.
QString FromFsPath(const std::filesystem::path& path);

} // namespace zelmora::platform
