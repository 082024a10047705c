// zelmora-cli show on a small fixture: each section worded as its dialog shows the values, the
// whole listing as the sections in order, and the refusals.

#include "model/autodial.h"
#include "model/image_map.h"
#include "model/new_document.h"
#include "model/page_codes.h"
#include "model/radio_menu.h"
#include "model/rdf_file.h"
#include "tests/cli/cli_runner.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace zelmora;

// Compares whole lines, so "Decode 4: on" is not satisfied by a longer line that contains it.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Writes a radio data file with chosen settings, some of them out of range, and lets the tests
// read it back through the show command.
class CliShow : public ::testing::Test {
protected:
    void SetUp() override {
        RadioDocument document;
        MakeNewDocument(document);
        // The image is const but its bytes can be assigned, and the writes reach document, which
        // is what gets saved at the end of SetUp.
        const CloneImage image = document.image();
        image[img::kAutoPowerOff] = 200; // past the list: the last entry
        image[img::kTxTimeout] = 7;      // not a list entry
        // Clears bits 2 to 4 (0x1C) and puts 6 there, as 0x18, leaving the other bits of the byte
        // alone. The panel test expects it to read "Frequency".
        image[img::kSettings751] = (image[img::kSettings751] & ~0x1C) | (6 << 2); // sub-display 6
        image[img::kSettings753] |= 0x18; // dial and panel locked
        document.setDocumentComment("Club rig");
        StorePageCode(image, kPersonalIdSlot, {1, 2, 3}, true);
        StorePageCode(image, 4, {9, 0, 7}, true);
        StoreAutodialEntry(image, 2, "CLUB", "*73#");
        // Menu items are counted from 0 here and from 1 in the listing: 15 is the line "16 HOME".
        SetMenuItemInhibited(document, 15, true);
        SetKeyAssignment(document, 0, 60); // past the table: shown as item 1
        // Key 3 is listed as P2 and key 0 as F1; item 15 again reads as 16, giving "P2: 16 HOME".
        SetKeyAssignment(document, 3, 15);
        CollectingMessageSink sink;
        ASSERT_TRUE(WriteRadioDataFile(sink, document, file_.toStdString()));
    }
    std::vector<std::string> show(const char* section) {
        const CliRun run = RunCli({"show", file_, section});
        // An EXPECT, because ASSERT can't be used in a function that returns a value; the lines
        // are returned even after a failure.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Lines(run.out);
    }

    QTemporaryDir dir_;
    QString file_ = dir_.filePath("radio.rdf");
};

TEST_F(CliShow, PanelShowsEachFieldAsThePanelDoes) {
    // The whole section is compared, so order counts too. The stored 200 reads as the last entry,
    // "12 hours", while the timeout of 7, also not in its list, is shown as the number it is.
    EXPECT_EQ(show("panel"), (std::vector<std::string>{
                                 "Auto Power Off: 12 hours",
                                 "Transmit Timeout: 7 minutes",
                                 "Scan Mode: Pause 5 secs",
                                 "Sub-display: Frequency",
                                 "Comment: Club rig",
                                 "Dial/Panel: Lock all",
                                 "PTT Lock: off",
                                 "Duplex: Off",
                                 "AM/FM: Auto",
                                 "Keypad beep: on",
                                 "Auto repeater shift: on",
                                 "Dual watch: off",
                                 "Priority channel scan: off",
                                 "Spectrum scope: off",
                                 "Cross band: off",
                             }));
}

TEST_F(CliShow, SectionsNameTheirFieldsAfterTheDialogs) {
    struct Case {
        const char* section;
        // The count catches lines added or lost, while the lines below are only looked for, in no
        // particular order. The 61 of menu are 57 items and 4 keys.
        std::size_t lineCount;
        std::vector<std::string> lines;
    };
    // The fixture inhibits only item 16, so the inhibited 57 DCS DE comes from the new document
    // itself.
    const Case cases[] = {
        {"paging",
         23,
         {"Personal ID (P): 123", "Personal ID (P) Decode: on", "Page Code 4: 907", "Decode 4: on",
          "Decode 5: off", "Rings: Off", "DTMF TX Delay: 450 ms", "CW ID: YAESU",
          "Invert DCS Decode: off"}},
        {"autodial", 20, {"Name 2: CLUB", "Number 2: *73#", "Name Anl: ANLIZ", "Number Anl: "}},
        {"menu",
         61,
         {"1 SQL TYP (CTCSS or DCS mode): enabled", "16 HOME (Recall Home channel): inhibited",
          "57 DCS DE (Invert DCS decode): inhibited", "F1: 1 SQL TYP", "P2: 16 HOME"}},
        {"banks", 7, {"Bank 1: 1-01 to 1-10 (10 memories)", "Bank 7: 7-01 to 7-10 (10 memories)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const std::vector<std::string> lines = show(c.section);
        EXPECT_EQ(lines.size(), c.lineCount);
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(Contains(lines, line)) << line;
        }
    }
}

TEST_F(CliShow, WithoutASectionEverySectionUnderItsName) {
    // Built from the single sections, whose contents the tests above check; this one is about
    // their order, the "[panel]" style of heading and the blank line between them.
    std::vector<std::string> expected;
    for (const char* section : {"panel", "paging", "autodial", "menu", "banks"}) {
        if (!expected.empty()) {
            // Adds the blank line in front of a section, except the first.
            expected.emplace_back();
        }
        expected.push_back(std::string("[") + section + "]");
        for (const std::string& line : show(section)) {
            expected.push_back(line);
        }
    }
    const CliRun run = RunCli({"show", file_});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out), expected);
}

TEST_F(CliShow, RefusesAnUnknownSectionAndAMissingFile) {
    struct Case {
        QStringList args;
        int exitCode;
        const char* err;
    };
    // A line that can't be used exits with 2, while a well-formed one whose file is missing exits
    // with 1.
    const Case cases[] = {
        {{"show", file_, "keys"}, 2, "unknown section 'keys'"},
        {{"show"}, 2, "no file named"},
        {{"show", file_, "menu", "more"}, 2, "too many arguments"},
        {{"show", dir_.filePath("missing.rdf")}, 1, "missing.rdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // A refusal must leave standard output empty, so that nothing reading it takes a part for
        // a listing.
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
