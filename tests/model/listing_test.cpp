// The printed memory listing and the diagnostic hex listing and comparison.

#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/diagnostic_listing.h"
#include "model/memory_listing.h"
#include "tests/model/test_documents.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace zelmora {
namespace {

using testing::NewDocument;

// Checks the text lines made from a radio document: the printed memory list, the hex dump and the
// byte comparison with a reference. The tests start from a new document, change a few channels or
// raw bytes, and compare the produced lines as literal text, so one moved column fails. The setup
// below is the default channel that LineFor writes into such a document before formatting it; a
// case names just the fields it changes. Expected indexes and counts lean on the factory contents,
// where memory 1 and six PS channels are programmed.
struct LineSetup {
    std::int32_t rx = 14552000;
    int direction = kOffsetSimplex;
    std::int32_t shiftOrTx = 60000;
    int toneMode = kToneNone;
    int toneIndex = 8;
    int dcsIndex = 0;
    int paging = 0;
    bool skipped = false;
    bool inUse = true;
    const char* tag = "RPT1 ";
    const char* comment = "";
};

// Builds a new document for each call, so no case sees another's settings. The record is a view:
// its setters write into the document that is formatted afterwards. The in-use and skip flags are
// set through the document, apart from the record.
std::string LineFor(int channel, const LineSetup& s) {
    RadioDocument document = NewDocument();
    const MemoryChannel record = *ChannelAt(document, channel);
    record.setProgrammed(true);
    record.setRxFrequency(s.rx);
    record.setOffsetDirection(s.direction);
    record.setShiftOrTx(s.shiftOrTx);
    record.setToneMode(s.toneMode);
    record.setToneIndex(s.toneIndex);
    record.setDcsIndex(s.dcsIndex);
    record.setPagingMode(s.paging);
    record.setAlphaTag(s.tag);
    SetChannelInUse(document, channel, s.inUse);
    SetChannelSkipped(document, channel, s.skipped);
    // A comment is stored when the channel has a slot for one. The case for channel 75 passes a
    // comment and expects a line that ends after the tag.
    if (const auto slot = ChannelSlot(channel)) {
        document.setChannelComment(*slot, s.comment);
    }
    // An absent line becomes a text that no case expects, so the comparison fails with a readable
    // message instead of an empty optional being read.
    return FormatPrintLine(document, channel).value_or("<none>");
}

TEST(FormatPrintLine, KeepsTheColumns) {
    struct Case {
        int channel;
        LineSetup setup;
        const char* line;
    };
    using S = LineSetup;
    // Frequencies count in units of 10 Hz: 14651250 prints as 146.5125, with at least three
    // decimals, and 99999999 as 999.9999 because the fifth decimal is cut, not rounded. A separate
    // transmit frequency keeps one digit before the point, so 44602500 becomes /6.025. Channel 12
    // is 2-02, since a bank takes ten. Tone index 39 and DCS index 104 have no text, so the tone
    // value stays blank while the mode letters remain.
    const std::array<Case, 11> cases{{
        {1, S{.rx = 14652000, .comment = "club"},
         " 1-01 146.520                        RPT1  club"},
        {1, S{.rx = 14651250}, " 1-01 146.5125                       RPT1  "},
        {12, S{.direction = kOffsetMinus, .toneMode = kToneEncode},
         " 2-02 145.520 -       88.5E          RPT1  "},
        {12, S{.direction = kOffsetPlus, .toneMode = kToneEncodeDecode, .toneIndex = 38},
         " 2-02 145.520 +      250.3ED         RPT1  "},
        {12, S{.rx = 44000000, .direction = kOffsetSeparateTx, .shiftOrTx = 44602500},
         " 2-02 440.000 /6.025                 RPT1  "},
        {12, S{.toneMode = kToneDcs, .dcsIndex = 0, .paging = 1},
         " 2-02 145.520        [023]DCS TP     RPT1  "},
        {12, S{.toneMode = kToneDcs, .dcsIndex = 104, .paging = 2},
         " 2-02 145.520             DCS P      RPT1  "},
        {12, S{.toneMode = kToneEncode, .toneIndex = 39, .paging = 3},
         " 2-02 145.520             E   C      RPT1  "},
        {12, S{.skipped = true, .inUse = false, .tag = "AB", .comment = "Caf\xE9"},
         " 2-02 145.520                    S M AB    Caf\xC3\xA9"},
        {75, S{.comment = "ignored"}, "PS-3L 145.520                        RPT1  "},
        {70, S{.rx = 99999999}, " 7-10 999.9999                       RPT1  "},
    }};
    for (const auto& c : cases) {
        EXPECT_EQ(LineFor(c.channel, c.setup), c.line) << c.line;
    }
}

// In use and programmed are separate flags: marking memory 2 as in use does not give it a line.
// Channel 81 lies past the 80 channels and gives no value either.
TEST(FormatPrintLine, LeavesOutChannelsNotProgrammed) {
    RadioDocument document = NewDocument();
    EXPECT_FALSE(FormatPrintLine(document, 2)); // in the factory image, memory 2 is empty
    SetChannelInUse(document, 2, true);
    EXPECT_FALSE(FormatPrintLine(document, 2));
    EXPECT_FALSE(FormatPrintLine(document, 81));
    EXPECT_TRUE(FormatPrintLine(document, 1));
}

TEST(BuildMemoryListing, HeaderLinesThenProgrammedChannelsInOrder) {
    RadioDocument document = NewDocument();
    ChannelAt(document, 40)->setProgrammed(true); // masked: printed with "M"
    const auto listing = BuildMemoryListing(document, "MYRIG.RDF");
    ASSERT_TRUE(listing);
    const auto& lines = *listing;
    // Five header lines, then memories 1 and 40, then the six PS channels from PS-1L to PS-3H.
    ASSERT_EQ(lines.size(), 5u + 2 + 6);
    EXPECT_EQ(lines[0], "Zelmora file: MYRIG.RDF");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], std::string(31, '-') + "Memories" + std::string(32, '-'));
    EXPECT_EQ(lines[2].size(), 71u);
    EXPECT_EQ(lines[3], " #    Rx      Tx     Tone     Pg S M Alpha    Comment");
    EXPECT_EQ(lines[4], std::string(71, '-'));
    EXPECT_EQ(lines[5].substr(0, 5), " 1-01");
    EXPECT_EQ(lines[6].substr(0, 5), " 4-10");
    EXPECT_EQ(lines[6][35], 'M');
    EXPECT_EQ(lines[7].substr(0, 5), "PS-1L");
    EXPECT_EQ(lines[12].substr(0, 5), "PS-3H");
}

TEST(BuildMemoryListing, NoProgrammedChannelStillGivesTheHeader) {
    RadioDocument document = NewDocument();
    // Clears all 80 channels, the PS ones included, so that the five header lines stand alone.
    for (int channel = 1; channel <= 80; ++channel) {
        ChannelAt(document, channel)->setProgrammed(false);
    }
    const auto listing = BuildMemoryListing(document, "");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->size(), 5u);
}

TEST(BuildMemoryListing, ALineOverTheLimitFailsTheWholeListing) {
    const RadioDocument document = NewDocument();
    // The first header line puts the 14 characters of "Zelmora file: " before the name, so this
    // name makes a line of exactly the limit. One more character gives no listing at all, not a
    // shortened line.
    const std::string longest(kMaxListingLine - 14, 'n');
    EXPECT_TRUE(BuildMemoryListing(document, longest));
    EXPECT_FALSE(BuildMemoryListing(document, longest + "n"));
}

TEST(ListDocumentLines, TwoHundredFiftyThreeLinesOfHexAndRecordStarts) {
    RadioDocument document = NewDocument();
    auto* bytes = document.data();
    bytes[doc::kImage + 16] = 0xAB;
    bytes[doc::kImage + 24] = 0x01;
    bytes[doc::kSpare] = 0x5E;
    // The image's 3924 bytes end four bytes into row F50, so the spare bytes fill its other twelve
    // places: offset 0 is the fifth byte of the row and offset 11 the last.
    bytes[doc::kSpare + 11] = 0xE5;
    bytes[doc::kSpare + 12] = 0x99; // beyond the last line
    document.image()[722] = 0x12;
    const auto lines = ListDocumentLines(document);
    ASSERT_EQ(lines.size(), 253u);
    EXPECT_EQ(lines[0], "List of current doc (size = 3924):");
    EXPECT_EQ(lines[2], "010: AB 31 2E 30 00 00 22 0A-01 1C 1E FF 00 00 00 00");
    EXPECT_EQ(lines[246].substr(0, 4), "F50:");
    EXPECT_EQ(lines[246], "F50: FF FF FF FF 5E 00 00 00-00 00 00 00 00 00 00 E5");
    EXPECT_EQ(lines[247], "0 14 50 00");
    EXPECT_EQ(lines[248], "1 43 30 00");
    EXPECT_EQ(lines[249], "2 80 00 00");
    EXPECT_EQ(lines[250], "s 43 30 00");
    EXPECT_EQ(lines[251], "k 14 50 00");
    EXPECT_EQ(lines[252], "m 12 00 00");
}

TEST(ReferenceCompareLines, ListsEachDifferingImageByteWithItsMark) {
    RadioDocument current = NewDocument();
    RadioDocument reference = current;
    EXPECT_EQ(ReferenceCompareLines(current, reference),
              std::vector<std::string>{"Compare current (C) to reference (R):"});

    // Neither the document comment nor the spare bytes may add a line, though both now differ from
    // the reference.
    current.setDocumentComment("not compared");
    current.data()[doc::kSpare] = 1;
    std::vector<std::string> expected{"Compare current (C) to reference (R):"};
    // In increasing order; the neighbours of the marked bytes have no mark.
    const std::array<std::pair<std::size_t, const char*>, 9> differences{{
        {708, "2C4: C=05 R=04"},
        {709, "2C5:-C=05 R=04"},
        {710, "2C6: C=05 R=04"},
        {784, "310:*C=05 R=04"},
        {813, "32D:*C=05 R=04"},
        {1289, "509:*C=05 R=04"},
        {1290, "50A: C=05 R=04"},
        {1342, "53E:*C=05 R=04"},
        {3923, "F53: C=05 R=04"},
    }};
    // Both sides are written, so the line does not depend on the factory byte. The address is the
    // image offset in hex: 709 is 2C5, and 3923, the last image byte, is F53.
    for (const auto& [offset, line] : differences) {
        current.image()[offset] = 0x05;
        reference.image()[offset] = 0x04;
        expected.emplace_back(line);
    }
    EXPECT_EQ(ReferenceCompareLines(current, reference), expected);

    // The reference here is a default-constructed document, whose first image byte is zero; index
    // 1 skips the title line.
    const auto againstZero = ReferenceCompareLines(NewDocument(), RadioDocument());
    EXPECT_EQ(againstZero[1], "000: C=30 R=00");
}

} // namespace
} // namespace zelmora
