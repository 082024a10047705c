#pragma once
// The File menu's list of the four radio data files used last, most recent first, kept in the
// profile as RecentFile1 to RecentFile4 (full paths). A file comes to the top when it is opened
// or saved under a new name; one that has gone is taken off when it is chosen.

#include <QString>
#include <QStringList>

namespace zelmora::platform {
class Profile;
}

namespace zelmora::shell {

inline constexpr int kRecentFileCount = 4;

QStringList ReadRecentFiles(const platform::Profile& profile);
// Puts `path` at the top (once), keeping at most kRecentFileCount files.
void AddRecentFile(platform::Profile& profile, const QString& path);
void RemoveRecentFile(platform::Profile& profile, const QString& path);
// The menu item's text: "&1 name" with the mnemonic's number, marks in the name doubled.
QString RecentFileMenuText(int index, const QString& path);

} // namespace zelmora::shell
