// The automatic backups: their names, which of them pruning deletes, and writing one into a
// real folder.

#include "model/backup_files.h"
#include "model/rdf_file.h"
#include "tests/model/file_folder.h"
#include "tests/model/test_documents.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zelmora {
namespace {

namespace fs = std::filesystem;

// The tests pass this fixed moment as the current time, so no result depends on the clock. The
// fields run from year to second, and the limit of one year therefore falls on 2025-12-31
// 14:25:01.
constexpr BackupStamp kNow{2026, 12, 31, 14, 25, 1};

// Each case goes both ways, from name to text and back, so writer and parser are held to the same
// form. The single-digit moment shows the zero padding. Sequence 1 adds no suffix, while 3 adds
// "-3".
TEST(BackupNames, CarryTheMomentAndTheDirection) {
    const struct {
        BackupName name;
        const char* text;
    } cases[] = {
        {{kNow, BackupDirection::Read, 1}, "2026-12-31_142501_read.rdf"},
        {{{2027, 1, 2, 3, 4, 5}, BackupDirection::Write, 1}, "2027-01-02_030405_write.rdf"},
        {{kNow, BackupDirection::Write, 3}, "2026-12-31_142501_write-3.rdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BackupFileName(c.name), c.text);
        const auto parsed = ParseBackupFileName(c.text);
        // The parser returns an empty result for a foreign name, so the test has to stop here
        // before the fields are read.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->stamp, c.name.stamp);
        EXPECT_EQ(parsed->direction, c.name.direction);
        EXPECT_EQ(parsed->sequence, c.name.sequence);
    }
}

TEST(BackupNames, OtherNamesAreNoBackups) {
    // Each name breaks one part of the form: no moment, another extension, an unknown direction,
    // month 13, a suffix "-1" (the first backup carries none), a suffix that is no number, a wrong
    // separator, and a time without seconds.
    for (const char* name : {"mine.rdf", "2026-12-31_142501_read.txt", "2026-12-31_142501_copy.rdf",
                             "2026-13-31_142501_read.rdf", "2026-12-31_142501_read-1.rdf",
                             "2026-12-31_142501_read-x.rdf", "2026-12-31-142501_read.rdf",
                             "2026-12-31_1425_read.rdf"}) {
        EXPECT_FALSE(ParseBackupFileName(name)) << name;
    }
}

// Backup names, one a day going back from `first` (a day of December 2025 and before).
std::vector<std::string> DailyBackups(int count, int firstYear) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Each year gives 28 names, which keeps the day between 1 and 28: i = 27 is December 1,
        // and i = 28 is December 28 of the year before. The list thus runs from newest to oldest.
        const BackupStamp stamp{firstYear - i / 28, 12, 28 - i % 28, 9, 0, 0};
        names.push_back(BackupFileName({stamp, BackupDirection::Read, 1}));
    }
    return names;
}

// All 25 are past the age limit, so only the count of twenty protects any. The two foreign names
// must neither use up a place among the twenty nor be returned for deletion.
TEST(BackupPruning, KeepsTheNewestTwentyWhateverTheirAge) {
    const std::vector<std::string> old = DailyBackups(25, 2024); // all over a year old
    std::vector<std::string> names = old;
    names.push_back("mine.rdf");
    names.push_back("notes.txt");
    const auto pruned = BackupsToPrune(names, kNow);
    // The list starts with the newest, so the entries from index 20 on are the five oldest,
    // December 8 down to December 4. The result is not sorted first, so this also fixes its order,
    // newest first.
    EXPECT_EQ(pruned, std::vector<std::string>(old.begin() + 20, old.end()));
}

// Here there are more than twenty backups, so age decides about the rest. Ten of the 2026 names
// lie beyond the newest twenty and must still be kept.
TEST(BackupPruning, DeletesOnlyWhatIsOlderThanAYear) {
    std::vector<std::string> names;
    // 30 backups of the last year, the oldest just inside it, and two just outside.
    for (int i = 0; i < 30; ++i)
        names.push_back(
            BackupFileName({{2026, 1 + i % 12, 1 + i, 10, 0, 0}, BackupDirection::Write, 1}));
    names.push_back("2025-12-31_142501_read.rdf"); // exactly a year: kept
    // One second older than the limit is enough to be deleted, and a numbered backup of that
    // second goes with it.
    names.push_back("2025-12-31_142500_read.rdf");
    names.push_back("2025-12-31_142500_read-2.rdf");
    auto pruned = BackupsToPrune(names, kNow);
    // Sorting makes the comparison independent of the order of the result. '-' sorts before '.',
    // so the "-2" name is expected first.
    std::sort(pruned.begin(), pruned.end());
    EXPECT_EQ(pruned, (std::vector<std::string>{"2025-12-31_142500_read-2.rdf",
                                                "2025-12-31_142500_read.rdf"}));
}

TEST(BackupPruning, OfTwoBackupsOfOneSecondTheLaterNumberIsTheNewer) {
    // 22 old backups made in one second: "-2" up to "-22" came after the plain name, in the
    // order of their numbers (so "-10" after "-9", which its text would not say).
    const BackupStamp second{2024, 6, 1, 9, 0, 0};
    std::vector<std::string> names;
    // Sequence 1 gives the plain name, the oldest of the 22. The twenty kept are "-22" down to
    // "-3", which leaves "-2" and the plain name to delete.
    for (int sequence = 1; sequence <= 22; ++sequence)
        names.push_back(BackupFileName({second, BackupDirection::Read, sequence}));
    auto pruned = BackupsToPrune(names, kNow);
    std::sort(pruned.begin(), pruned.end());
    EXPECT_EQ(pruned, (std::vector<std::string>{"2024-06-01_090000_read-2.rdf",
                                                "2024-06-01_090000_read.rdf"}));

    // The twentieth newest and the one after it share a second with a newer one.
    names = DailyBackups(19, 2024);
    names.push_back("2023-01-01_000000_write.rdf");
    names.push_back("2023-01-01_000000_write-2.rdf");
    names.push_back("2023-01-01_000000_write-3.rdf");
    pruned = BackupsToPrune(names, kNow);
    std::sort(pruned.begin(), pruned.end());
    EXPECT_EQ(pruned, (std::vector<std::string>{"2023-01-01_000000_write-2.rdf",
                                                "2023-01-01_000000_write.rdf"}));
}

class BackupFolderTest : public testing::FileFolderTest {
protected:
    void SetUp() override {
        // The base class has to be set up first, because directory_ is read right after it.
        FileFolderTest::SetUp();
        root = directory_;
    }
    // Returns bare names as a set, since a directory iterator gives entries in no fixed order.
    // Subfolders are included. The folder must exist, or the iterator throws.
    std::set<std::string> Names(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    fs::path root;
};

TEST_F(BackupFolderTest, WritesALoadableFileUnderANameOfItsOwn) {
    RadioDocument document = testing::NewDocument();
    document.image()[100] = 0x42;
    // Neither level exists yet, so the first write has to create both.
    const fs::path folder = root / "made" / "backups";
    const BackupResult first = WriteBackup(document, folder, BackupDirection::Read, kNow);
    // Same folder, direction and second as the first write: the file already there must stay, and
    // the new one takes the next free number.
    const BackupResult second = WriteBackup(document, folder, BackupDirection::Read, kNow);
    ASSERT_TRUE(first.ok()) << first.reason;
    ASSERT_TRUE(second.ok()) << second.reason;
    EXPECT_EQ(Names(folder), (std::set<std::string>{"2026-12-31_142501_read.rdf",
                                                    "2026-12-31_142501_read-2.rdf"}));
    RadioDocument loaded;
    CollectingMessageSink sink;
    // The second file is the one loaded, which shows that the numbered backup is a complete
    // document too, down to the byte changed above.
    ASSERT_TRUE(LoadRadioDataFile(sink, loaded, second.file));
    EXPECT_EQ(loaded.image()[100], 0x42);
    EXPECT_TRUE(std::equal(loaded.image().begin(), loaded.image().end(), document.image().begin()));
}

TEST_F(BackupFolderTest, PrunesAfterWriting) {
    const RadioDocument document = testing::NewDocument();
    const fs::path folder = root / "backups";
    fs::create_directories(folder);
    // The files hold no radio data, so pruning can judge them only by their names. Each temporary
    // stream is closed at the end of its statement, before the backup is written.
    for (const std::string& name : DailyBackups(22, 2024))
        std::ofstream(folder / name) << "old";
    std::ofstream(folder / "mine.rdf") << "the user's";
    // The new backup makes 23, of which the three oldest go. Pruning before the write would leave
    // twenty old ones beside the new one, 22 names in all with the user's file.
    ASSERT_TRUE(WriteBackup(document, folder, BackupDirection::Write, kNow).ok());
    const auto names = Names(folder);
    EXPECT_EQ(names.size(), 21u); // the newest 20 with the new one, and the user's file
    EXPECT_TRUE(names.contains("2026-12-31_142501_write.rdf"));
    EXPECT_TRUE(names.contains("mine.rdf"));
}

TEST_F(BackupFolderTest, AFolderThatCannotBeMadeGivesTheReason) {
    std::ofstream(root / "file") << "not a folder";
    // A regular file stands where the parent folder would have to be, so creating the folder
    // fails.
    const fs::path folder = root / "file" / "backups";
    const BackupResult result =
        WriteBackup(testing::NewDocument(), folder, BackupDirection::Read, kNow);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason.empty());
    // The warning has to carry both the folder and the reason, so that the user can tell what
    // failed and where.
    const std::string warning = BackupWarning(folder, result.reason);
    EXPECT_NE(warning.find(folder.string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(result.reason), std::string::npos) << warning;
}

TEST_F(BackupFolderTest, TheNewestReadBackupIsFoundByTheMomentInItsName) {
    const fs::path folder = root / "backups";
    fs::create_directories(folder);
    // Newer writes, the user's own files and a folder named like a backup do not count; a later
    // sequence of the same second is newer.
    for (const char* name : {"2026-12-30_090000_read.rdf", "2026-12-31_140259_read.rdf",
                             "2026-12-31_140259_read-2.rdf", "2026-12-31_150000_write.rdf",
                             "zzzz.rdf", "2027-01-01_000000_readme.rdf"})
        std::ofstream(folder / name) << "x";
    // This folder bears the latest moment of all and would win if entries were not checked for
    // being files.
    fs::create_directories(folder / "2027-01-02_000000_read.rdf");
    const auto newest = NewestReadBackup(folder);
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->file.filename().string(), "2026-12-31_140259_read-2.rdf");
    // The description drops the seconds without rounding: 14:02:59 reads as 14:02.
    EXPECT_EQ(ReadBackupDescription(newest->stamp), "read from the radio on 2026-12-31 14:02");

    // A folder that does not exist means no backup, not an error.
    EXPECT_FALSE(NewestReadBackup(root / "missing").has_value());
    fs::remove(folder / "2026-12-30_090000_read.rdf");
    fs::remove(folder / "2026-12-31_140259_read.rdf");
    fs::remove(folder / "2026-12-31_140259_read-2.rdf");
    EXPECT_FALSE(NewestReadBackup(folder).has_value()) << "only writes and other files are left";
}

} // namespace
} // namespace zelmora
