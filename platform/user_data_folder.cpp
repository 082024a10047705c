#include "platform/user_data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace zelmora::platform {

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zelmora");
}

QString UserDataSubfolder(const QString& name) {
    const QString folder = UserDataFolder() + QLatin1Char('/') + name;
    return QDir().mkpath(folder) ? folder : QString();
}

QString DatedFileName(const QString& what, const QString& suffix) {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss")) +
           QLatin1Char('_') + what + suffix;
}

} // namespace zelmora::platform
