/*
 * Picks the folder for automatic backups, from the profile or the user's data folder, and writes a
 * document there stamped with the current local time.
 */
#include "platform/backup_folder.h"

#include "platform/fs_path.h"
#include "platform/profile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zelmora::platform {

QString BackupFolder(const Profile& profile) {
    // A missing key and an empty value both lead to the default folder. With a profile at
    // /etc/app/p.ini, "../bk" becomes /etc/bk.
    const QString chosen = profile.read(QStringLiteral("BackupDir"), QString());
    // A relative folder is the profile's neighbour, not wherever the program was started from.
    if (!chosen.isEmpty())
        return QDir::isRelativePath(chosen)
                   ? QDir::cleanPath(QFileInfo(profile.path()).absoluteDir().filePath(chosen))
                   : chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zelmora/backups");
}

BackupStamp BackupStampNow() {
    // The clock is read once: separate readings for date and time around midnight could pair the
    // old day with 00:00:00.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

BackupResult KeepBackup(const Profile& profile, const RadioDocument& document,
                        BackupDirection direction) {
    return WriteBackup(document, ToFsPath(BackupFolder(profile)), direction, BackupStampNow());
}

} // namespace zelmora::platform
