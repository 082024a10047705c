// The radio data files' load and save where POSIX itself is part of the case: named pipes,
// modes, symbolic links, folders the user may not write, and a write that comes up short.

#include "model/backup_files.h"
#include "model/merge_source.h"
#include "model/rdf_file.h"
#include "tests/model/file_folder.h"
#include "tests/model/test_documents.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zelmora {
namespace {

namespace fs = std::filesystem;
using testing::NewDocument;

std::vector<std::uint8_t> Bytes(const RadioDocument& document) {
    return {document.data(), document.data() + kDocumentSize};
}

using RdfFileTest = testing::FileFolderTest;

// A named pipe or a device is refused before it is read: a writer that stays silent would hold
// the program for ever, and neither is a radio data file.
TEST_F(RdfFileTest, APipeOrADeviceIsRefusedWithoutReadingIt) {
    const auto pipe = PathOf("pipe.rdf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ::alarm(20); // a loader that waits for the writer ends the test here instead of hanging
    const int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK); // holds the pipe open, silent
    ASSERT_GE(writer, 0);
    for (const std::filesystem::path& path : {pipe, std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        CollectingMessageSink sink;
        RadioDocument destination;
        EXPECT_FALSE(LoadRadioDataFile(sink, destination, path));
        EXPECT_EQ(sink.messages(), std::vector<std::string>{"Cannot open file:\n" + path.string() +
                                                            "\nIt is not a regular file (a pipe "
                                                            "or a device)."});
        MergeSource source;
        sink.clear();
        EXPECT_FALSE(LoadMergeSource(sink, source, path));
        EXPECT_EQ(sink.messages().size(), 1u);
    }
    ::close(writer);
    ::alarm(0);
}

TEST_F(RdfFileTest, SaveKeepsTheModeOfTheOldFile) {
    const auto path = WriteBytes("rig.rdf", {1, 2, 3});
    ::chmod(path.c_str(), 0640);
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(sink, NewDocument(), path));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(RdfFileTest, SaveThroughASymbolicLinkReplacesTheFileItNames) {
    const auto real = WriteBytes("real.rdf", {1, 2, 3});
    const auto link = PathOf("link.rdf");
    fs::create_symlink(real, link);
    const RadioDocument document = NewDocument();
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(sink, document, link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), Bytes(document));
}

// A link is followed however it is written, also to a file that does not exist yet: the save
// makes that file and the link stays.
TEST_F(RdfFileTest, SaveThroughALinkWritesWhereTheLinkPoints) {
    struct Case {
        const char* name;
        const char* link;
        const char* pointsTo;
        const char* written;
    };
    const Case cases[] = {
        {"to a missing file", "missing.rdf", "new.rdf", "new.rdf"},
        {"relative, from a subfolder", "sub/up.rdf", "../real.rdf", "real.rdf"},
        {"to a missing file in a subfolder", "down.rdf", "sub/made.rdf", "sub/made.rdf"},
        {"to another link", "chain.rdf", "missing.rdf", "new.rdf"},
    };
    fs::create_directory(PathOf("sub"));
    WriteBytes("real.rdf", {1, 2, 3});
    for (const Case& c : cases) {
        fs::create_symlink(c.pointsTo, PathOf(c.link));
    }
    std::uint8_t mark = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(PathOf("new.rdf"));
        RadioDocument document = NewDocument();
        document.data()[doc::kImage] = ++mark; // each case's save is its own
        CollectingMessageSink sink;
        EXPECT_TRUE(WriteRadioDataFile(sink, document, PathOf(c.link)));
        EXPECT_TRUE(sink.messages().empty());
        EXPECT_TRUE(fs::is_symlink(PathOf(c.link)));
        EXPECT_EQ(ReadBytes(PathOf(c.written)), Bytes(document));
    }
}

// The user may write the file but not the folder: the temporary file cannot be made there, so
// the old file stays as it is.
TEST_F(RdfFileTest, SaveIntoAReadOnlyDirectoryKeepsTheOldFile) {
    const auto path = WriteBytes("rig.rdf", {1, 2, 3});
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), testing::kNobody, testing::kNobody), 0);
    }
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const bool refused = testing::AsOrdinaryUser([&] {
        CollectingMessageSink sink;
        return !WriteRadioDataFile(sink, NewDocument(), path) &&
               sink.messages() == std::vector<std::string>{"Cannot create file:\n" + path.string()};
    });
    fs::permissions(directory_, fs::perms::all);
    EXPECT_TRUE(refused);
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(StrayFiles({"rig.rdf"}).empty());
}

// A file-size limit makes the write itself come up short, as a full disk does.
// The backup's warning gives the cause, not "Error writing file:".
TEST_F(RdfFileTest, ABackupThatCannotBeWrittenSaysWhy) {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const BackupResult result = WriteBackup(NewDocument(), PathOf("backups"), BackupDirection::Read,
                                            {2026, 12, 31, 1, 2, 3});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(BackupWarning(PathOf("backups"), result.reason),
              "The backup could not be written to " + PathOf("backups").string() +
                  ": File too large.");
}

// No file can be opened, so no new file is made beside the backup's name: the warning still
// gives the system's cause.
TEST_F(RdfFileTest, ABackupThatCannotBeCreatedSaysWhy) {
    fs::create_directories(PathOf("backups"));
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limited), 0);
    const BackupResult result = WriteBackup(NewDocument(), PathOf("backups"), BackupDirection::Read,
                                            {2026, 12, 31, 1, 2, 3});
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(BackupWarning(PathOf("backups"), result.reason),
              "The backup could not be written to " + PathOf("backups").string() +
                  ": Too many open files.");
}

TEST_F(RdfFileTest, ShortWriteReportsTheErrorRemovesTheTemporaryAndKeepsTheOldFile) {
    const std::vector<std::uint8_t> old{1, 2, 3};
    const auto path = WriteBytes("rig.rdf", old);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

    CollectingMessageSink sink;
    const bool written = WriteRadioDataFile(sink, NewDocument(), path);

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(sink.messages(), std::vector<std::string>{"Error writing file:\n" + path.string() +
                                                        "\nFile too large"});
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(StrayFiles({"rig.rdf"}).empty());
}

} // namespace
} // namespace zelmora
