// Channel numbers: records, labels by the bank table, bitmaps, blank channels, alpha tags.

#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "tests/model/test_documents.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora {
namespace {

using testing::NewDocument;
using testing::WithBanks;

// Pins channel numbers to fixed places in the document's image, and to the labels, bits and tags
// read from there. Records are 24 bytes: Home, memories and scan limits lie at 1956 + 24 *
// channel, while the VFOs start at 38 and go up as their numbers go down. Labels of memories
// depend on the bank table, so the same channel can have different labels in different documents.
// Setters given a number without a place change nothing, and getters then return false or empty
// text.
TEST(ChannelRecord, LiesAtItsImageOffsetAndOnlyForMinusFourToEighty) {
    struct Case {
        int channel;
        std::size_t offset;
    };
    // 1956 + 24 * 70 = 3636 for channel 70, and 38 + 24 * 3 = 110 for -4.
    const std::array<Case, 9> cases{{
        {-1, 38},
        {-2, 62},
        {-3, 86},
        {-4, 110},
        {0, 1956},
        {1, 1980},
        {70, 3636},
        {71, 3660},
        {80, 3876},
    }};
    RadioDocument document;
    for (const auto& c : cases) {
        const auto record = ChannelRecord(document, c.channel);
        ASSERT_TRUE(record) << c.channel;
        // Equal pointers show that the record is a view into the image, not a copy.
        EXPECT_EQ(record->data(), document.image().data() + c.offset) << c.channel;
    }
    for (const int none : {-5, 81, 1000, -1000}) {
        EXPECT_FALSE(ChannelRecord(document, none)) << none;
        EXPECT_FALSE(ChannelAt(std::as_const(document), none)) << none;
    }
}

TEST(ChannelLabel, NamesMemoriesByTheirBank) {
    struct Case {
        std::initializer_list<int> banks;
        int channel;
        const char* label;
    };
    // Each bank takes the next memories in turn: with {5, 65} the first one holds 1 to 5, so 6 is
    // 2-01. An empty bank is passed over, as in {0, 3}.
    const std::array<Case, 9> cases{{
        {{10, 10, 10, 10, 10, 10, 10}, 1, "1-01"},
        {{10, 10, 10, 10, 10, 10, 10}, 10, "1-10"},
        {{10, 10, 10, 10, 10, 10, 10}, 11, "2-01"},
        {{10, 10, 10, 10, 10, 10, 10}, 70, "7-10"},
        {{5, 65}, 6, "2-01"},
        {{5, 65}, 70, "2-65"},
        // Beyond all banks: counted on in the bank after the last.
        {{5, 5}, 11, "3-01"},
        {{0, 3}, 1, "2-01"},
        {{70}, 70, "1-70"},
    }};
    for (const auto& c : cases) {
        EXPECT_EQ(ChannelLabel(WithBanks(c.banks), c.channel), c.label) << c.channel;
    }
}

TEST(ChannelLabel, NamesTheOtherChannelsAndNothingElse) {
    const RadioDocument document = NewDocument();
    const std::array<std::pair<int, const char*>, 11> cases{{
        {71, "PS-1L"},
        {72, "PS-1H"},
        {79, "PS-5L"},
        {80, "PS-5H"},
        {0, "Home"},
        {-1, "VHF VFO"},
        {-2, "UHF VFO"},
        {-3, "800 VFO"},
        {-4, "Sub VFO"},
        {81, ""},
        {-5, ""},
    }};
    for (const auto& [channel, label] : cases) {
        EXPECT_EQ(ChannelLabel(document, channel), label) << channel;
    }
}

TEST(BankTable, LivesInImageBytes158To174) {
    RadioDocument document;
    SetCurrentBank(document, 2);
    SetLastBank(document, 3);
    SetBankSize(document, 0, 11);
    SetBankSize(document, 6, 9);
    SetBankCursor(document, 0, 4);
    SetBankCursor(document, 6, 5);
    const auto image = document.image();
    const std::vector<std::uint8_t> table(image.begin() + 158, image.begin() + 175);
    // From byte 158: current bank, last bank, seven sizes at 160 to 166, byte 167 left at 0, seven
    // cursors at 168 to 174. Banks count from 0, so size 6 is byte 166 and cursor 6 is byte 174.
    EXPECT_EQ(table,
              (std::vector<std::uint8_t>{2, 3, 11, 0, 0, 0, 0, 0, 9, 0, 4, 0, 0, 0, 0, 0, 5}));
}

TEST(ChannelLabel, AStoredLastBankAboveSixReadsAsSix) {
    RadioDocument document = WithBanks({1, 1, 1, 1, 1, 1, 1});
    document.image()[159] = 200; // the last bank
    // The bytes after the size table must not count as banks.
    document.image()[160 + 7] = 50;
    EXPECT_EQ(LastBank(document), 6);
    EXPECT_EQ(ChannelLabel(document, 7), "7-01");
    EXPECT_EQ(ChannelLabel(document, 8), "8-01");
    // The seven banks hold 7 memories, so 70 is 63 past them. Were byte 167 read as a bank of 50,
    // 57 memories would be covered and 70 would land beyond bank 8.
    EXPECT_EQ(ChannelLabel(document, 70), "8-63");
}

TEST(ChannelSlot, OnlyMemoriesHaveSlots) {
    // The slot is the channel number less one and indexes the names and comments.
    EXPECT_EQ(ChannelSlot(1), 0);
    EXPECT_EQ(ChannelSlot(70), 69);
    for (const int none : {0, -1, 71, 80}) {
        EXPECT_FALSE(ChannelSlot(none)) << none;
    }
}

TEST(ChannelBitmaps, OneBitPerChannelZeroToEighty) {
    RadioDocument document;
    SetChannelInUse(document, 0, true);
    EXPECT_EQ(document.image()[1908], 0x01);
    SetChannelInUse(document, 80, true);
    EXPECT_EQ(document.image()[1918], 0x01);
    SetChannelInUse(document, 9, true);
    // Byte 1908 + 9 / 8 = 1909, bit 9 % 8 = 1, hence 0x02.
    EXPECT_EQ(document.image()[1909], 0x02);
    EXPECT_TRUE(IsChannelInUse(document, 9));
    SetChannelInUse(document, 9, false);
    EXPECT_FALSE(IsChannelInUse(document, 9));

    const RadioDocument before = document;
    // 88 would be bit 0 of byte 1919, the first one after the bitmap's 11 bytes.
    for (const int none : {-1, -4, 81, 88}) {
        SetChannelInUse(document, none, true);
        SetChannelSkipped(document, none, true);
        EXPECT_FALSE(IsChannelInUse(document, none));
        EXPECT_FALSE(IsChannelSkipped(document, none));
    }
    EXPECT_EQ(document, before);
}

TEST(ChannelBitmaps, SkippingSetsTheBitmapAndTheRecordCopy) {
    RadioDocument document = NewDocument();
    SetChannelSkipped(document, 12, true);
    EXPECT_TRUE(IsChannelSkipped(document, 12));
    // The skip bitmap starts at 1924: channel 12 is byte 1925, bit 4.
    EXPECT_EQ(document.image()[1925], 0x10);
    EXPECT_TRUE(ChannelAt(document, 12)->skipCopy());
    SetChannelSkipped(document, 12, false);
    EXPECT_FALSE(ChannelAt(document, 12)->skipCopy());
    EXPECT_EQ(document.image()[1925], 0x00);
}

TEST(BlankChannel, NeedsBothInUseAndProgrammedClear) {
    RadioDocument document = NewDocument();
    EXPECT_TRUE(IsBlankChannel(document, 2));
    EXPECT_TRUE(IsBlankChannel(document, 80));
    EXPECT_FALSE(IsBlankChannel(document, 1));  // programmed and in use
    EXPECT_FALSE(IsBlankChannel(document, 71)); // programmed and in use
    SetChannelInUse(document, 3, true);
    EXPECT_FALSE(IsBlankChannel(document, 3));
    ChannelAt(document, 4)->setProgrammed(true);
    EXPECT_FALSE(IsBlankChannel(document, 4));
    // Both flags are cleared, so only the channel's kind can make the answer false.
    ChannelAt(document, 0)->setProgrammed(false);
    SetChannelInUse(document, 0, false);
    EXPECT_FALSE(IsBlankChannel(document, 0)); // Home is never blank
    EXPECT_FALSE(IsBlankChannel(document, -1));
}

TEST(AlphaTag, ReadsAndWritesTheRecordsCodes) {
    RadioDocument document = NewDocument();
    EXPECT_EQ(GetAlphaTag(document, 7), " CH 7");
    SetAlphaTag(document, 7, "Razz");
    // The tag reads back at five characters, padded with a space.
    EXPECT_EQ(GetAlphaTag(document, 7), "Ra?? "); // the small z is stored but does not decode
    EXPECT_EQ(ChannelAt(document, 7)->alphaTagCodes()[0], 27);
    EXPECT_EQ(GetAlphaTag(document, 81), "");
    SetAlphaTag(document, 81, "X"); // no record: nothing to write
}

} // namespace
} // namespace zelmora
