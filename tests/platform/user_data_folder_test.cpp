// Files the program names by the moment: a second file in the same second must not replace the
// first (two transfers traced within one second).
#include "platform/user_data_folder.h"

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

} // namespace
} // namespace zelmora::platform
