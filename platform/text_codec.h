#pragma once
// Texts in radio data files are Windows-1252 bytes; the user interface works in QString.

#include <QString>
#include <string>
#include <string_view>

namespace zelmora::platform {

QString fromCp1252(std::string_view bytes);
// A character with no Windows-1252 byte becomes "?".
std::string toCp1252(const QString& text);

} // namespace zelmora::platform
