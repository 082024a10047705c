#pragma once
// Paths and the UTF-8 texts that messages, command lines and listings carry them in.

#include <filesystem>
#include <string>
#include <string_view>

namespace zelmora {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

} // namespace zelmora
