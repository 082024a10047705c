// What "OK" of a write does with the template setting and file, and the template's shown name.

#include "clone_fixtures.h"
#include "link/clone_messages.h"
#include "link/write_template.h"
#include "model/new_document.h"
#include "model/rdf_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zelmora::link {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder that carries the test's own name, a pattern image to send and an empty
// sink. The folder is removed after the test.
class UseTemplateFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("zelmora-template-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        image = testing::PatternImage();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Makes a template that differs from a new document by marker values in bytes 0, 1, 776 and
    // 777, so a test can see where these bytes end up. The check is EXPECT_TRUE because a fatal
    // assertion cannot be used in a function that returns a value.
    fs::path writeTemplate() {
        RadioDocument document;
        MakeNewDocument(document);
        auto templateImage = document.image();
        templateImage[0] = 0xA0;
        templateImage[1] = 0xA1;
        templateImage[776] = 0xA2;
        templateImage[777] = 0xA3;
        // A local sink hides the fixture's one, so messages from writing the template cannot mix
        // with those a test checks.
        CollectingMessageSink sink;
        const fs::path path = dir / "own radio.rdf";
        EXPECT_TRUE(WriteRadioDataFile(sink, document, path));
        return path;
    }

    fs::path dir;
    testing::ImageBytes image{};
    CollectingMessageSink sink;
};

TEST_F(UseTemplateFileTest, OffSendsTheDocumentAsItIs) {
    const auto before = image;
    // The path leads to a good template, so only the setting, which is off, can be what keeps the
    // image unchanged.
    EXPECT_EQ(UseTemplateFile(sink, false, writeTemplate(), CloneImage(image)),
              TemplateStep::NotUsed);
    EXPECT_EQ(image, before);
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(UseTemplateFileTest, OnWithoutAFileIsRefusedWithItsMessage) {
    const auto before = image;
    EXPECT_EQ(UseTemplateFile(sink, true, {}, CloneImage(image)), TemplateStep::Refused);
    EXPECT_EQ(sink.messages(), std::vector<std::string>{std::string(kNoTemplateFile)});
    EXPECT_EQ(image, before);
}

TEST_F(UseTemplateFileTest, UnusableFileIsRefusedWithTheLoadersMessage) {
    const fs::path notRadio = dir / "notes.rdf";
    std::ofstream(notRadio) << "not a radio data file";
    const auto before = image;
    // One path has no file behind it, the other a file of plain text. Both must be refused with
    // one message that names the path.
    for (const fs::path& path : {dir / "missing.rdf", notRadio}) {
        // Without this the second round would find the first round's message as well and count
        // two.
        sink.clear();
        EXPECT_EQ(UseTemplateFile(sink, true, path, CloneImage(image)), TemplateStep::Refused);
        ASSERT_EQ(sink.messages().size(), 1u) << path;
        EXPECT_NE(sink.messages()[0].find(path.string()), std::string::npos) << sink.messages()[0];
    }
    EXPECT_EQ(image, before);
}

TEST_F(UseTemplateFileTest, GoodFileGivesItsFourBytes) {
    const auto before = image;
    EXPECT_EQ(UseTemplateFile(sink, true, writeTemplate(), CloneImage(image)),
              TemplateStep::Applied);
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(image[0], 0xA0);
    EXPECT_EQ(image[1], 0xA1);
    EXPECT_EQ(image[776], 0xA2);
    EXPECT_EQ(image[777], 0xA3);
    // With the four bytes put back, one comparison shows that no other byte of the image was
    // touched.
    image[0] = before[0];
    image[1] = before[1];
    image[776] = before[776];
    image[777] = before[777];
    EXPECT_EQ(image, before);
}

// Which file serves as the template: the chosen one while it is there, else the newest read
// backup, else the chosen path as it is, so that the write says why it cannot go on.
TEST_F(UseTemplateFileTest, AReadBackupServesWhenNoTemplateIsChosenOrTheChosenOneIsGone) {
    const fs::path chosen = writeTemplate();
    const fs::path backups = dir / "backups";
    const fs::path gone = dir / "gone.rdf";
    struct Case {
        const char* name;
        fs::path chosen;
        bool backupPresent;
        fs::path expected;
        const char* shown;
    };
    // The shown text comes from this name: the time part 140205 appears as 14:02, without the
    // seconds.
    const fs::path backup = backups / "2026-12-31_140205_read.rdf";
    const Case cases[] = {
        {"chosen and there", chosen, true, chosen, "own radio.rdf"},
        {"none chosen", {}, true, backup, "read from the radio on 2026-12-31 14:02"},
        {"chosen one gone", gone, true, backup, "read from the radio on 2026-12-31 14:02"},
        {"none chosen, no backup", {}, false, {}, ""},
        {"gone, no backup", gone, false, gone, "gone.rdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting over for each case also means that the cases without a backup run with the
        // folder missing, not just empty.
        fs::remove_all(backups);
        if (c.backupPresent) {
            fs::create_directories(backups);
            // This name sorts after the read backup's, so a choice by the newest name alone would
            // take the written file and fail the case.
            std::ofstream(backups / "2026-12-31_150000_write.rdf") << "a write is no template";
            fs::copy_file(chosen, backup);
        }
        const TemplateChoice choice = ChooseTemplate(c.chosen, backups);
        EXPECT_EQ(choice.path, c.expected);
        // readOn is what marks a choice as a backup; a chosen file, there or gone, leaves it
        // unset.
        EXPECT_EQ(choice.readOn.has_value(), c.expected == backup);
        EXPECT_EQ(TemplateChoiceText(choice), c.shown);
    }
}

// The limit is 30 characters. A name of exactly 30 stays whole, while the one of 40 loses its ten
// leading digits. In the last case 31 characters lose one "é", which leaves 30 characters in 32
// bytes.
TEST(TemplateDisplayName, ShowsTheFileNameOrTheLastThirtyCharacters) {
    struct Case {
        const char* path;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/owner/radios/mine.rdf", "mine.rdf"},
        {"mine.rdf", "mine.rdf"},
        {"", ""},
        {"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwxyz0123"},
        {"0123456789abcdefghijklmnopqrstuvwxyz.rdf", "abcdefghijklmnopqrstuvwxyz.rdf"},
        // 31 characters, three of them two bytes long: cut by characters, not bytes.
        {"\xC3\xA9\xC3\xA9\xC3\xA9"
         "abcdefghijklmnopqrstuvwxyz.r",
         "\xC3\xA9\xC3\xA9"
         "abcdefghijklmnopqrstuvwxyz.r"},
    };
    for (const auto& c : cases) {
        const std::string utf8 = c.path;
        // The char8_t string makes the path take the bytes as UTF-8; from a plain string Windows
        // would read them in its own code page.
        const fs::path path(std::u8string(utf8.begin(), utf8.end()));
        EXPECT_EQ(TemplateDisplayName(path), c.shown) << c.path;
    }
}

} // namespace
} // namespace zelmora::link
