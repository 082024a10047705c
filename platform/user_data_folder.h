#pragma once
// Where the program keeps files of its own for the user: the platform's per-user data folder
// with "zelmora" under it (~/.local/share/zelmora on Linux). Serial traces and backups go into
// folders below it.

#include <QString>

namespace zelmora::platform {

// The folder; it may not exist yet.
QString UserDataFolder();
// UserDataFolder()/`name`, created when missing; empty when it cannot be created.
QString UserDataSubfolder(const QString& name);
// A path in `folder` whose name carries the local date and time and what the file holds,
// "2026-12-31_142501_read" + suffix, with "-2", "-3"... before the suffix when a file of that
// name is there already (two transfers in one second keep a file each).
QString UnusedDatedFile(const QString& folder, const QString& what, const QString& suffix);

} // namespace zelmora::platform
