// The settings file: values read back exactly, missing files and sections, hand-written files,
// the environment variable, write failures.
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// Each test works in its own temporary folder and compares the file's raw bytes, so line ends,
// spacing and the order of lines count as well as the values.
class ProfileFile : public ::testing::Test {
protected:
    QString path(const char* name = "zelmora.ini") const {
        return dir.filePath(QString::fromLatin1(name));
    }
    // A file that cannot be opened gives the same empty result as an empty one; the tests compare
    // with bytes that are not empty, so a missing file still fails them.
    QByteArray contents(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opened without the Text flag, so \r\n and \n reach the file as given on each platform. A
    // failed assertion leaves only this helper, not the test that called it.
    void writeFile(const QString& file, const QByteArray& bytes) const {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(ProfileFile, ValuesReadBackExactly) {
    Profile profile(path("new folder/deeper/zelmora.ini")); // writing creates the folders
    // Each value holds something an INI parser could lose or change: backslashes, outer spaces,
    // nothing at all, quotes, the separators = and ;, and letters outside ASCII.
    const QString values[] = {
        QStringLiteral("C:\\Radio Files\\my radio.rdf"),
        QStringLiteral("  leading and trailing  "),
        QString(),
        QStringLiteral("\"quoted\""),
        QStringLiteral("a=b; c, d \\n"),
        QStringLiteral("Grüße ±"),
    };
    int n = 0;
    for (const QString& value : values) {
        const QString key = QStringLiteral("Key%1").arg(n++);
        ASSERT_TRUE(profile.write(key, value)) << key.toStdString();
    }
    n = 0;
    for (const QString& value : values) {
        const QString key = QStringLiteral("Key%1").arg(n++);
        // A new Profile for each read, so the value has to come from the file and not from
        // anything the writing object may have kept.
        const auto read = Profile(profile.path()).read(key);
        ASSERT_TRUE(read.has_value()) << key.toStdString();
        EXPECT_EQ(*read, value) << key.toStdString();
    }
    ASSERT_TRUE(profile.write(QStringLiteral("Key0"), QStringLiteral("replaced")));
    EXPECT_EQ(profile.read(QStringLiteral("Key0")), QStringLiteral("replaced"));
    // An optional without a value does not compare equal to a QString, so this would fail if an
    // empty entry were read as a missing one.
    EXPECT_EQ(profile.read(QStringLiteral("Key2")), QString()); // empty, not missing
    EXPECT_EQ(profile.read(QStringLiteral("Missing")), std::nullopt);
    EXPECT_EQ(profile.read(QStringLiteral("Missing"), QStringLiteral("X")), QStringLiteral("X"));
}

TEST_F(ProfileFile, MissingFileOrSectionReadsAsMissingKeys) {
    EXPECT_EQ(Profile(path("none.ini")).read(QStringLiteral("Com")), std::nullopt);
    // The key exists, but in another section, and must not be found there.
    writeFile(path(), "[Other]\nCom=3\n");
    EXPECT_EQ(Profile(path()).read(QStringLiteral("Com")), std::nullopt);
}

TEST_F(ProfileFile, HandWrittenFilesReadAsWrittenAndKeepTheirOtherLines) {
    // Section and key names differ in case from those asked for, the first entry has blanks around
    // its parts, and the same key comes again as COM and in another section.
    writeFile(path(), "; my settings\r\n[other]\r\nCom=9\r\n\r\n[zelmora]\r\n"
                      "  com = 2 \r\nDataDir=C:\\Radio\r\nCOM=5\r\n[Last]\r\nx=1\r\n");
    Profile profile(path());
    EXPECT_EQ(profile.read(QStringLiteral("Com")), QStringLiteral("2")); // first entry counts
    EXPECT_EQ(profile.read(QStringLiteral("datadir")), QStringLiteral("C:\\Radio"));

    // The new key goes to the end of its own section, before [Last], and gets the \r\n of the rest
    // of the file.
    ASSERT_TRUE(profile.write(QStringLiteral("UseTemplate"), QStringLiteral("0")));
    // Only the first matching line is rewritten, in the caller's spelling and without its blanks:
    // "  com = 2 " becomes "Com=3". The later COM=5 stays, and reads still stop at the first.
    ASSERT_TRUE(profile.write(QStringLiteral("Com"), QStringLiteral("3")));
    EXPECT_EQ(contents(path()), QByteArray("; my settings\r\n[other]\r\nCom=9\r\n\r\n[zelmora]\r\n"
                                           "Com=3\r\nDataDir=C:\\Radio\r\nCOM=5\r\n"
                                           "UseTemplate=0\r\n[Last]\r\nx=1\r\n"));
}

TEST_F(ProfileFile, AFileFromTheOriginalPlatformReadsAsWindows1252) {
    // Both special letters are single bytes. E4 followed by a plain "t" is not valid UTF-8, so the
    // file has to be read in the older code page, where E4 is ä and B1 is ±.
    writeFile(path(), "[Zelmora]\r\nDataDir=C:\\Funkger\xE4te \xB1\r\n");
    EXPECT_EQ(Profile(path()).read(QStringLiteral("DataDir")),
              QString::fromUtf16(u"C:\\Funkger\u00E4te \u00B1"));
}

TEST_F(ProfileFile, ANewSectionIsAppendedAfterTheOthers) {
    // The last line has no line end. It must get one before the new section is added, or the
    // header would run on from "x=1"; a blank line then separates the two sections.
    writeFile(path(), "[Other]\nx=1");
    ASSERT_TRUE(Profile(path()).write(QStringLiteral("AllowAnyFrequency"), QStringLiteral("0")));
    EXPECT_EQ(contents(path()), QByteArray("[Other]\nx=1\n\n[Zelmora]\nAllowAnyFrequency=0\n"));
}

TEST_F(ProfileFile, WritesThatCannotBeMadeReportFailureAndChangeNothing) {
    writeFile(path(), "[Zelmora]\nCom=1\n");
    Profile profile(path());
    // A line break in the value would start a second line in the file, a "=" in the key would move
    // the point where key and value part, and an empty key could not be found again.
    EXPECT_FALSE(profile.write(QStringLiteral("Com"), QStringLiteral("two\nlines")));
    EXPECT_FALSE(profile.write(QStringLiteral("a=b"), QStringLiteral("1")));
    EXPECT_FALSE(profile.write(QString(), QStringLiteral("1")));
    EXPECT_EQ(contents(path()), QByteArray("[Zelmora]\nCom=1\n"));

    // A folder stands where the file should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocked.ini")));
    // A folder can be neither read nor replaced as a settings file, so the write must report
    // failure.
    EXPECT_FALSE(Profile(path("blocked.ini")).write(QStringLiteral("Com"), QStringLiteral("1")));
    // The folder cannot be created: a file stands in its place.
    writeFile(path("file"), "x");
    EXPECT_FALSE(
        Profile(path("file/zelmora.ini")).write(QStringLiteral("Com"), QStringLiteral("1")));
}

TEST_F(ProfileFile, TheEnvironmentNamesTheFile) {
    // The variable belongs to the whole process and later tests would see the change, so its value
    // is kept and put back at the end.
    const QByteArray saved = qgetenv("ZELMORA_PROFILE");
    qputenv("ZELMORA_PROFILE", path("elsewhere.ini").toLocal8Bit());
    EXPECT_EQ(Profile::defaultPath(), path("elsewhere.ini"));
    EXPECT_EQ(Profile().path(), path("elsewhere.ini"));
    qunsetenv("ZELMORA_PROFILE");
    EXPECT_TRUE(Profile::defaultPath().endsWith(QStringLiteral("zelmora/zelmora.ini")));
    EXPECT_TRUE(QFileInfo(Profile::defaultPath()).isAbsolute());
    // A null array means the variable was not set at all; then it stays unset. An empty but set
    // value is not null and is put back.
    if (!saved.isNull()) {
        qputenv("ZELMORA_PROFILE", saved);
    }
}

} // namespace
} // namespace zelmora::platform
