// Loading radio data files with every check, and saving them without ever losing the old file.

#include "model/rdf_file.h"
#include "model/rdf_header.h"
#include "tests/model/test_documents.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zelmora {
namespace {

namespace fs = std::filesystem;
using testing::NewDocument;

std::vector<std::uint8_t> Bytes(const RadioDocument& document) {
    return {document.data(), document.data() + kDocumentSize};
}

constexpr uid_t kNobody = 65534;

// Runs `attempt` with an ordinary user's permissions: as root (who may write anywhere) in a
// child process that has become the user "nobody", else right here. Gives attempt's result.
bool AsOrdinaryUser(const std::function<bool()>& attempt) {
    if (::geteuid() != 0) {
        return attempt();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        ::_exit(attempt() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

class RdfFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory_ = fs::temp_directory_path() /
                     ("zelmora-rdf-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(directory_, ignored);
    }

    fs::path PathOf(const std::string& name) const { return directory_ / name; }

    fs::path WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const auto path = PathOf(name);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Files in the test directory other than the given ones (temporaries left behind).
    std::vector<std::string> StrayFiles(const std::vector<std::string>& expected) const {
        std::vector<std::string> stray;
        for (const auto& entry : fs::directory_iterator(directory_)) {
            const auto name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
                stray.push_back(name);
            }
        }
        return stray;
    }

    fs::path directory_;
};

TEST_F(RdfFileTest, LoadsAWholeFileAndIgnoresATail) {
    RadioDocument saved = NewDocument();
    saved.setDocumentComment("home rig");
    saved.data()[doc::kSpare + 3] = 0x42;
    saved.setU32(hdr::kVersion, 7); // other versions load too
    auto bytes = Bytes(saved);
    bytes.insert(bytes.end(), {1, 2, 3});
    const auto path = WriteBytes("rig.rdf", bytes);

    CollectingMessageSink sink;
    RadioDocument loaded;
    ASSERT_TRUE(LoadRadioDataFile(sink, loaded, path));
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(loaded, saved);
}

TEST_F(RdfFileTest, RejectsFilesInTheOrderOfItsChecks) {
    const auto good = Bytes(NewDocument());
    const auto with = [&](std::size_t offset, std::vector<std::uint8_t> patch) {
        auto bytes = good;
        std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<long>(offset));
        return bytes;
    };
    auto otherRadio = with(4, {'7', '8', '0', '0'});
    std::fill_n(otherRadio.begin() + hdr::kRadioTypeName, 40, 0);
    const std::string otherName = "Other \xB1 Radio"; // Windows-1252 plus-minus sign
    std::copy(otherName.begin(), otherName.end(), otherRadio.begin() + hdr::kRadioTypeName);
    const auto withLength = [](std::vector<std::uint8_t> bytes, std::uint8_t length) {
        std::copy_n(std::array<std::uint8_t, 4>{length, 0, 0, 0}.begin(), 4,
                    bytes.begin() + hdr::kFileLength);
        return bytes;
    };
    auto longName = with(4, {'3', '0', '0', '1'});
    std::fill_n(longName.begin() + hdr::kRadioTypeName, 40 + 4, 'N'); // no terminator

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string message; // "%s" stands for the path
    };
    const std::vector<Case> cases{
        {"empty.rdf", {}, "Not a radio data file:\n%s"},
        {"short.rdf", {good.begin(), good.begin() + 179}, "Not a radio data file:\n%s"},
        {"magic0.rdf", with(0, {'r'}), "Not a radio data file:\n%s"},
        {"magic1.rdf", with(1, {'d'}), "Not a radio data file:\n%s"},
        {"magic2.rdf", with(2, {'F', ' '}), "Not a radio data file:\n%s"},
        {"model.rdf", otherRadio, "Radio data file for for different radio:\nOther \xC2\xB1 Radio"},
        {"model5.rdf", with(5, {'1'}), "Radio data file for for different radio:\nYaesu FT-3000"},
        {"model6.rdf", with(6, {'1'}), "Radio data file for for different radio:\nYaesu FT-3000"},
        {"longname.rdf", longName,
         "Radio data file for for different radio:\n" + std::string(40, 'N')},
        {"length.rdf", with(hdr::kFileLength, {0xC9, 0x1D, 0, 0}),
         "Radio data file has invalid header"},
        {"header-only.rdf",
         {good.begin(), good.begin() + 180},
         "Radio data file has invalid format"},
        {"truncated.rdf", {good.begin(), good.end() - 1}, "Radio data file has invalid format"},
        // Two faults at once: the check that comes first names the file's fault.
        {"magic-and-model.rdf", with(0, {'R', 'D', 'X', 0, '7', '8'}),
         "Not a radio data file:\n%s"},
        {"model-and-length.rdf", withLength(otherRadio, 100),
         "Radio data file for for different radio:\nOther \xC2\xB1 Radio"},
        {"length-and-short.rdf", withLength({good.begin(), good.begin() + 200}, 200),
         "Radio data file has invalid header"},
    };
    for (const auto& c : cases) {
        const auto path = WriteBytes(c.name, c.bytes);
        std::string expected = c.message;
        if (const auto at = expected.find("%s"); at != std::string::npos) {
            expected.replace(at, 2, path.string());
        }
        CollectingMessageSink sink;
        RadioDocument destination = NewDocument();
        destination.setDocumentComment("untouched");
        const RadioDocument before = destination;
        EXPECT_FALSE(LoadRadioDataFile(sink, destination, path)) << c.name;
        EXPECT_EQ(sink.messages(), std::vector<std::string>{expected}) << c.name;
        EXPECT_EQ(destination, before) << c.name;
    }
}

TEST_F(RdfFileTest, FilesThatCannotBeOpenedNameTheirPath) {
    const std::vector<fs::path> paths{PathOf("missing.rdf"), directory_,
                                      PathOf("n\xC3\xA4me/missing.rdf")};
    for (const auto& path : paths) {
        CollectingMessageSink sink;
        RadioDocument destination;
        EXPECT_FALSE(LoadRadioDataFile(sink, destination, path));
        EXPECT_EQ(sink.messages(), std::vector<std::string>{"Cannot open file:\n" + path.string()});
    }
}

// A named pipe nobody writes to must not hold the program; one with a writer reads as a file.
TEST_F(RdfFileTest, ANamedPipeIsReadWithoutWaitingForAWriter) {
    const auto pipe = PathOf("pipe.rdf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ::alarm(20); // a loader that waits for a writer ends the test here instead of hanging

    CollectingMessageSink sink;
    RadioDocument destination;
    EXPECT_FALSE(LoadRadioDataFile(sink, destination, pipe));
    EXPECT_EQ(sink.messages(),
              std::vector<std::string>{"Not a radio data file:\n" + pipe.string()});

    const RadioDocument sent = NewDocument();
    const int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK); // holds the pipe open
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, sent.data(), kDocumentSize), static_cast<ssize_t>(kDocumentSize));
    sink.clear();
    EXPECT_TRUE(LoadRadioDataFile(sink, destination, pipe));
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(destination, sent);
    ::close(writer);
    ::alarm(0);
}

TEST_F(RdfFileTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    const auto path = PathOf("rig.rdf");
    WriteBytes("rig.rdf", std::vector<std::uint8_t>(20000, 0x11)); // an older, longer file
    ::chmod(path.c_str(), 0640);
    RadioDocument document = NewDocument();
    document.setDocumentComment("saved");
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(sink, document, path));
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(ReadBytes(path), Bytes(document));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(StrayFiles({"rig.rdf"}).empty());

    // Written as it loads back.
    RadioDocument loaded;
    ASSERT_TRUE(LoadRadioDataFile(sink, loaded, path));
    EXPECT_EQ(loaded, document);
}

// The temporary file must not need a longer name than the file being saved.
TEST_F(RdfFileTest, SavesAFileWhoseNameIsAsLongAsTheFileSystemAllows) {
    const std::string longest = std::string(255 - 4, 'n') + ".rdf";
    const RadioDocument document = NewDocument();
    for (const bool replacing : {false, true}) {
        CollectingMessageSink sink;
        EXPECT_TRUE(WriteRadioDataFile(sink, document, PathOf(longest))) << replacing;
        EXPECT_TRUE(sink.messages().empty()) << replacing;
        EXPECT_EQ(ReadBytes(PathOf(longest)), Bytes(document));
        EXPECT_TRUE(StrayFiles({longest}).empty());
    }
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

TEST_F(RdfFileTest, SaveThatCannotCreateTheFileKeepsEverything) {
    WriteBytes("plain-file", {9});
    fs::create_directory(PathOf("folder.rdf"));
    const std::vector<fs::path> targets{
        PathOf("no-such-dir/rig.rdf"), // directory missing
        PathOf("plain-file/rig.rdf"),  // "directory" is a file
        PathOf("folder.rdf"),          // target is a directory
        "/dev/null",                   // not a regular file: never replaced
    };
    for (const auto& target : targets) {
        CollectingMessageSink sink;
        EXPECT_FALSE(WriteRadioDataFile(sink, NewDocument(), target)) << target;
        EXPECT_EQ(sink.messages(),
                  std::vector<std::string>{"Cannot create file:\n" + target.string()});
    }
    EXPECT_TRUE(fs::is_directory(PathOf("folder.rdf")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(StrayFiles({"plain-file", "folder.rdf"}).empty());
}

// What the user may not write is never replaced, although the save itself only renames.
TEST_F(RdfFileTest, SaveIntoAReadOnlyDirectoryOrOverAReadOnlyFileKeepsTheOldFile) {
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    struct Case {
        const char* name;
        fs::perms directory; // the file itself is read-only when the directory is writable
    };
    for (const Case& c :
         {Case{"dir-read-only.rdf", kReadOnly}, Case{"file-read-only.rdf", fs::perms::all}}) {
        fs::permissions(directory_, fs::perms::all);
        const auto path = WriteBytes(c.name, {1, 2, 3});
        if (c.directory == fs::perms::all) {
            fs::permissions(path,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
            }
        }
        fs::permissions(directory_, c.directory);
        const bool refused = AsOrdinaryUser([&] {
            CollectingMessageSink sink;
            return !WriteRadioDataFile(sink, NewDocument(), path) &&
                   sink.messages() ==
                       std::vector<std::string>{"Cannot create file:\n" + path.string()};
        });
        fs::permissions(directory_, fs::perms::all);
        EXPECT_TRUE(refused) << c.name;
        EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3})) << c.name;
        EXPECT_TRUE(StrayFiles({"dir-read-only.rdf", "file-read-only.rdf"}).empty()) << c.name;
    }
}

// A file-size limit makes the write itself come up short, as a full disk does.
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
    EXPECT_EQ(sink.messages(), std::vector<std::string>{"Error writing file:\n" + path.string()});
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(StrayFiles({"rig.rdf"}).empty());
}

} // namespace
} // namespace zelmora
