#pragma once
// How file names compare on the platform the program runs on.

#include <QString>

namespace zelmora::shell {

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
inline constexpr bool kFileNamesCaseInsensitive = true;
#else
inline constexpr bool kFileNamesCaseInsensitive = false;
#endif

// Whether two directory paths name the same directory as far as their text tells.
bool SameDirectoryName(const QString& a, const QString& b,
                       bool caseInsensitive = kFileNamesCaseInsensitive);

} // namespace zelmora::shell
