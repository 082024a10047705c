/*
 * Builds the paths of the user's data folder, its subfolders and dated file names; only the
 * subfolder is created on disk.
 */
#include "platform/user_data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zelmora::platform {

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zelmora");
}

QString UserDataSubfolder(const QString& name) {
    const QString folder = UserDataFolder() + QLatin1Char('/') + name;
    // mkpath() also succeeds when the folder is there already.
    return QDir().mkpath(folder) ? folder : QString();
}

QString UnusedDatedFile(const QString& folder, const QString& what, const QString& suffix) {
    const QString stem =
        folder + QLatin1Char('/') +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss")) +
        QLatin1Char('_') + what;
    QString file = stem + suffix;
    // exists() follows links, so a link whose target is gone needs isSymLink() to count as taken.
    for (int sequence = 2; QFileInfo::exists(file) || QFileInfo(file).isSymLink(); ++sequence)
        file = stem + QLatin1Char('-') + QString::number(sequence) + suffix;
    return file;
}

} // namespace zelmora::platform
