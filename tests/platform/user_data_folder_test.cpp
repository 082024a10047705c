// Files the program names by the moment: a second file in the same second must not replace the
// first (two transfers traced within one second).
#include "platform/backup_folder.h"
#include "platform/profile.h"
#include "platform/user_data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

TEST(UnusedDatedFile, NamesTheMomentAndNeverAFileThatIsThere) {
    QTemporaryDir dir;
    QStringList made;
    for (int i = 0; i < 3; ++i) {
        const QString file = UnusedDatedFile(dir.path(), QStringLiteral("read"), ".txt");
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        made << QFileInfo(file).fileName();
    }
    const QRegularExpression name(QStringLiteral(R"(^\d{4}-\d\d-\d\d_\d{6}_read(-[23])?\.txt$)"));
    for (const QString& file : made)
        EXPECT_TRUE(name.match(file).hasMatch()) << file.toStdString();
    made.removeDuplicates();
    EXPECT_EQ(made.size(), 3);
}

// BackupDir as the user writes it into the settings file: a relative folder is taken from the
// file's own folder, whatever the current folder of the program.
TEST(BackupFolder, ARelativeBackupDirIsTheProfilesNeighbour) {
    QTemporaryDir dir;
    const QString profilePath = dir.filePath(QStringLiteral("conf/zelmora.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("conf"))));
    Profile profile(profilePath);
    const struct {
        QString value;
        QString folder;
    } cases[] = {
        {QStringLiteral("backups"), dir.filePath(QStringLiteral("conf/backups"))},
        {QStringLiteral("../kept/radio"), dir.filePath(QStringLiteral("kept/radio"))},
        {dir.filePath(QStringLiteral("abs")), dir.filePath(QStringLiteral("abs"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        ASSERT_TRUE(profile.write(QStringLiteral("BackupDir"), c.value));
        EXPECT_EQ(BackupFolder(profile), QDir::cleanPath(c.folder));
    }
}

} // namespace
} // namespace zelmora::platform
