#pragma once
// The name of a file as Windows' own calls take it, for code beside the model that opens files
// itself: a path past the old 260-character limit goes as an extended-length path.

#ifdef _WIN32
#include <filesystem>
#include <string>

namespace zelmora {

std::wstring WindowsSystemPath(const std::filesystem::path& path);

} // namespace zelmora
#endif
