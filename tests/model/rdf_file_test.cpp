// Loading radio data files with every check, and saving them without ever losing the old file:
// the cases that every system shares (rdf_file_posix_test.cpp has the POSIX ones).

#include "model/path_text.h"
#include "model/rdf_file.h"
#include "model/rdf_header.h"
#include "tests/model/file_folder.h"
#include "tests/model/test_documents.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora {
namespace {

namespace fs = std::filesystem;
using testing::NewDocument;

// Runs the load and the save of radio data files against real files in the fixture's folder and
// compares bytes, documents and messages exactly. The files a test needs are put in place first;
// the call then gets a CollectingMessageSink, whose list shows that a refusal gives one message
// and a success none. Bytes flattens a document to its kDocumentSize bytes, so that a saved file
// can be compared whole with what ReadBytes finds on disk. After a save, StrayFiles tells whether
// anything was left beside the files that belong there.
std::vector<std::uint8_t> Bytes(const RadioDocument& document) {
    return {document.data(), document.data() + kDocumentSize};
}

using RdfFileTest = testing::FileFolderTest;

// The three extra bytes lie past the document's end, so a loader that insisted on the exact file
// size would refuse this file.
TEST_F(RdfFileTest, LoadsAWholeFileAndIgnoresATail) {
    RadioDocument saved = NewDocument();
    saved.setDocumentComment("home rig");
    // Set through data() and not by a setter: the load has to bring back the bytes as stored, not
    // just the fields that have setters.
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

// The cases pin the order of the checks: the bytes at the start, the radio's number from offset 4,
// the length stated in the header, and last whether the whole body is there. Moving a check
// changes which message a file with two faults gives.
TEST_F(RdfFileTest, RejectsFilesInTheOrderOfItsChecks) {
    const auto good = Bytes(NewDocument());
    // Starts from a fresh copy of good each time, so cases do not add up. The patch must fit
    // inside the document, because std::copy does not grow the vector.
    const auto with = [&](std::size_t offset, std::vector<std::uint8_t> patch) {
        auto bytes = good;
        std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<long>(offset));
        return bytes;
    };
    auto otherRadio = with(4, {'7', '8', '0', '0'});
    // Zeros over all 40 bytes end the name that is copied in next: it takes 13 bytes and the 27
    // after it stay 0.
    std::fill_n(otherRadio.begin() + hdr::kRadioTypeName, 40, 0);
    const std::string otherName = "Other \xB1 Radio"; // Windows-1252 plus-minus sign
    std::copy(otherName.begin(), otherName.end(), otherRadio.begin() + hdr::kRadioTypeName);
    // Stores the length low byte first, so 200 becomes C8 00 00 00. It takes the bytes by value,
    // so it also serves a vector cut short, as long as that still holds the four length bytes.
    const auto withLength = [](std::vector<std::uint8_t> bytes, std::uint8_t length) {
        std::copy_n(std::array<std::uint8_t, 4>{length, 0, 0, 0}.begin(), 4,
                    bytes.begin() + hdr::kFileLength);
        return bytes;
    };
    auto longName = with(4, {'3', '0', '0', '1'});
    // 44 letters fill the name's 40 bytes and the four after them. The message must stop at 40, so
    // a reader that went on to the next zero byte would fail here.
    std::fill_n(longName.begin() + hdr::kRadioTypeName, 40 + 4, 'N'); // no terminator

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string message; // "%s" stands for the path
    };
    // 179 bytes are one short of the header and count as no radio data file; 180 bytes pass the
    // header checks and fail on the body. length-and-short.rdf states 200 and is 200 bytes long,
    // yet its header is refused: the stated length is not simply compared with the file's size,
    // and it is judged before the missing body.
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
        // Only the messages that quote the path hold "%s"; the others are compared as they stand.
        if (const auto at = expected.find("%s"); at != std::string::npos) {
            expected.replace(at, 2, PathToUtf8(path));
        }
        CollectingMessageSink sink;
        RadioDocument destination = NewDocument();
        // Gives the destination content of its own, so a load that copied anything before its last
        // check would differ from before.
        destination.setDocumentComment("untouched");
        const RadioDocument before = destination;
        EXPECT_FALSE(LoadRadioDataFile(sink, destination, path)) << c.name;
        EXPECT_EQ(sink.messages(), std::vector<std::string>{expected}) << c.name;
        EXPECT_EQ(destination, before) << c.name;
    }
}

TEST_F(RdfFileTest, FilesThatCannotBeOpenedNameTheirPath) {
    // A missing file, a folder in place of a file, and a file in a missing folder with a non-ASCII
    // name: all three give the same message.
    const std::vector<fs::path> paths{PathOf("missing.rdf"), directory_,
                                      directory_ / PathFromUtf8("n\xC3\xA4me/missing.rdf")};
    for (const auto& path : paths) {
        CollectingMessageSink sink;
        RadioDocument destination;
        EXPECT_FALSE(LoadRadioDataFile(sink, destination, path));
        EXPECT_EQ(sink.messages(),
                  std::vector<std::string>{"Cannot open file:\n" + PathToUtf8(path)});
    }
}

TEST_F(RdfFileTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    const auto path = PathOf("rig.rdf");
    WriteBytes("rig.rdf", std::vector<std::uint8_t>(20000, 0x11)); // an older, longer file
    RadioDocument document = NewDocument();
    document.setDocumentComment("saved");
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(sink, document, path));
    EXPECT_TRUE(sink.messages().empty());
    // The bytes on disk are compared as well as the document loaded below, because a load ignores
    // a tail: rest of the 20000 old bytes would go unnoticed there.
    EXPECT_EQ(ReadBytes(path), Bytes(document));
    EXPECT_TRUE(StrayFiles({"rig.rdf"}).empty());

    // Written as it loads back.
    RadioDocument loaded;
    ASSERT_TRUE(LoadRadioDataFile(sink, loaded, path));
    EXPECT_EQ(loaded, document);
}

// The temporary file must not need a longer name than the file being saved.
TEST_F(RdfFileTest, SavesAFileWhoseNameIsAsLongAsTheFileSystemAllows) {
    // 251 letters and the 4 of ".rdf" make 255, so a temporary name built by adding even one
    // character to this one would be too long.
    const std::string longest = std::string(255 - 4, 'n') + ".rdf";
    const RadioDocument document = NewDocument();
    // The first pass creates the file and the second replaces the one just made.
    for (const bool replacing : {false, true}) {
        CollectingMessageSink sink;
        EXPECT_TRUE(WriteRadioDataFile(sink, document, PathOf(longest))) << replacing;
        EXPECT_TRUE(sink.messages().empty()) << replacing;
        EXPECT_EQ(ReadBytes(PathOf(longest)), Bytes(document));
        EXPECT_TRUE(StrayFiles({longest}).empty());
    }
}

TEST_F(RdfFileTest, SaveThatCannotCreateTheFileKeepsEverything) {
    WriteBytes("plain-file", {9});
    fs::create_directory(PathOf("folder.rdf"));
#ifdef _WIN32
    const fs::path device = "NUL";
#else
    const fs::path device = "/dev/null";
#endif
    const std::vector<fs::path> targets{
        PathOf("no-such-dir/rig.rdf"), // directory missing
        PathOf("plain-file/rig.rdf"),  // "directory" is a file
        PathOf("folder.rdf"),          // target is a directory
        device,                        // not a regular file: never replaced
    };
    for (const auto& target : targets) {
        CollectingMessageSink sink;
        EXPECT_FALSE(WriteRadioDataFile(sink, NewDocument(), target)) << target;
        EXPECT_EQ(sink.messages(),
                  std::vector<std::string>{"Cannot create file:\n" + PathToUtf8(target)});
    }
    // A save must not clear the way for itself by removing what has the target's name.
    EXPECT_TRUE(fs::is_directory(PathOf("folder.rdf")));
    EXPECT_TRUE(StrayFiles({"plain-file", "folder.rdf"}).empty());
}

// The rename alone would replace a read-only file; the user made it so to keep it.
TEST_F(RdfFileTest, SaveOverAReadOnlyFileKeepsTheOldFile) {
    const auto path = WriteBytes("kept.rdf", {1, 2, 3});
    testing::MakeReadOnly(path);
    // Run as an ordinary user because root may write a file whatever its mode. The lambda folds
    // both conditions into one result, so an accepted save and a wrong message each make refused
    // false.
    const bool refused = testing::AsOrdinaryUser([&] {
        CollectingMessageSink sink;
        return !WriteRadioDataFile(sink, NewDocument(), path) &&
               sink.messages() ==
                   std::vector<std::string>{"Cannot create file:\n" + PathToUtf8(path)};
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(StrayFiles({"kept.rdf"}).empty());
}

// On Windows either separator names the folder, and both may be mixed; the temporary file must
// land beside the target whichever is used, and messages show the path as it was given.
TEST_F(RdfFileTest, SavesAndLoadsThroughEitherPathSeparator) {
    // Turns the other separator into the given one, so the path uses a single kind throughout.
    const auto spelled = [](std::string text, char separator) {
        std::replace(text.begin(), text.end(), separator == '/' ? '\\' : '/', separator);
        return text;
    };
    const std::string folder = PathToUtf8(directory_);
    std::vector<std::string> spellings{spelled(folder + "/sub/rig.rdf", '/')};
#ifdef _WIN32
    // Only on Windows, since elsewhere a backslash is an ordinary character in a name.
    spellings.push_back(spelled(folder + "/sub/rig.rdf", '\\'));
    spellings.push_back(folder + "\\sub/rig.rdf");
#endif
    fs::create_directory(PathOf("sub"));
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        const std::string& spelling = spellings[i];
        SCOPED_TRACE(spelling);
        RadioDocument document = NewDocument();
        // The number makes each document different, so a file left by the spelling before cannot
        // pass for this save.
        document.setDocumentComment("spelling " + std::to_string(i));
        CollectingMessageSink sink;
        ASSERT_TRUE(WriteRadioDataFile(sink, document, PathFromUtf8(spelling)));
        // Read through PathOf and not through the spelling, which proves that the save reached the
        // intended folder.
        EXPECT_EQ(ReadBytes(PathOf("sub") / "rig.rdf"), Bytes(document));
        EXPECT_TRUE(StrayFiles({"rig.rdf"}, PathOf("sub")).empty());
        RadioDocument loaded;
        ASSERT_TRUE(LoadRadioDataFile(sink, loaded, PathFromUtf8(spelling)));
        EXPECT_EQ(loaded, document);

        std::string missing = spelling;
        // Searches from the end because the path of the test folder may itself contain "sub"; only
        // the last one is the folder made here.
        missing.replace(missing.rfind("sub"), 3, "none");
        EXPECT_FALSE(WriteRadioDataFile(sink, document, PathFromUtf8(missing)));
        EXPECT_FALSE(LoadRadioDataFile(sink, loaded, PathFromUtf8(missing)));
        // The same sink served the successful save and load above, so exactly two messages also
        // means that those two gave none.
        EXPECT_EQ(sink.messages(), (std::vector<std::string>{"Cannot create file:\n" + missing,
                                                             "Cannot open file:\n" + missing}));
    }
    EXPECT_TRUE(StrayFiles({"sub"}).empty());
}

// Names reach the system whole whatever the code page, and messages carry them in UTF-8.
TEST_F(RdfFileTest, NamesBeyondAsciiSaveLoadAndShowInUtf8) {
    // An a-umlaut, an en dash and two Japanese characters: Windows-1252 has no codes for the last
    // two, so a detour through that code page would lose them.
    const std::string name = "Funkger\xC3\xA4t \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC.rdf";
    const std::string text = PathToUtf8(directory_) + "/" + name;
    // The first round creates the file and the second replaces it, so both ways of saving meet the
    // name.
    for (const char* comment : {"new", "replaced"}) {
        RadioDocument document = NewDocument();
        document.setDocumentComment(comment);
        CollectingMessageSink sink;
        ASSERT_TRUE(WriteRadioDataFile(sink, document, PathFromUtf8(text))) << comment;
        RadioDocument loaded;
        ASSERT_TRUE(LoadRadioDataFile(sink, loaded, PathFromUtf8(text))) << comment;
        EXPECT_EQ(loaded, document) << comment;
    }
    EXPECT_TRUE(StrayFiles({name}).empty());

    // The missing folder has a non-ASCII name too, and both messages must repeat the whole path
    // byte for byte.
    const std::string missing = PathToUtf8(directory_) + "/n\xC3\xB6/" + name;
    CollectingMessageSink sink;
    RadioDocument loaded;
    EXPECT_FALSE(WriteRadioDataFile(sink, NewDocument(), PathFromUtf8(missing)));
    EXPECT_FALSE(LoadRadioDataFile(sink, loaded, PathFromUtf8(missing)));
    EXPECT_EQ(sink.messages(), (std::vector<std::string>{"Cannot create file:\n" + missing,
                                                         "Cannot open file:\n" + missing}));
}

} // namespace
} // namespace zelmora
