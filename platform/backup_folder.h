#pragma once
// Where the automatic backups go: the profile key `BackupDir` when it is set, else
// "zelmora/backups" in the user's generic data folder (~/.local/share on Linux), the same for
// the program and the command-line tool.

#include "model/backup_files.h"

#include <QString>

namespace zelmora::platform {

class Profile;

QString BackupFolder(const Profile& profile);
// The local time now, as backups are named.
BackupStamp BackupStampNow();
// Writes the backup of `document` into the backup folder at the local time now.
BackupResult KeepBackup(const Profile& profile, const RadioDocument& document,
                        BackupDirection direction);

} // namespace zelmora::platform
