#pragma once
// Qt paths to the standard library's, without losing characters on any platform.

#include <QString>
#include <filesystem>

namespace zelmora::shell {

std::filesystem::path ToFsPath(const QString& path);

} // namespace zelmora::shell
