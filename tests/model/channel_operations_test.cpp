// Clearing, swapping and copying channels, the bank-cursor check, the bands and the tone table.

#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"
#include "model/frequency_bands.h"
#include "model/tone_tables.h"
#include "tests/model/test_documents.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace zelmora {
namespace {

using testing::NewDocument;
using testing::WithBanks;

// Memory n with recognisable contents, in use, skipped as asked, with a name and a comment.
void Fill(RadioDocument& document, int channel, std::int32_t rx, bool skipped) {
    // The setters write straight into the document. Programmed and in use are separate marks, one
    // in the record and one in the bitmap, and a memory needs both clear to be blank.
    const MemoryChannel record = *ChannelAt(document, channel);
    record.setRxFrequency(rx);
    record.setProgrammed(true);
    record.setAlphaTag("T" + std::to_string(channel));
    SetChannelInUse(document, channel, true);
    SetChannelSkipped(document, channel, skipped);
    if (const auto slot = ChannelSlot(channel)) {
        document.setChannelName(*slot, "N" + std::to_string(channel));
        document.setChannelComment(*slot, "comment " + std::to_string(channel));
    }
}

TEST(ClearChannel, WritesTheBlankRecordAndEmptiesTheTexts) {
    RadioDocument document = NewDocument();
    Fill(document, 12, 44000000, true);
    // Dirties the last of the 24 bytes, so a clear that stops short shows up.
    ChannelAt(document, 12)->bytes()[23] = 0x5A;
    ClearChannel(document, 12);

    // These bytes fit memory 12 only: the default tag in a blank record carries the channel's
    // number, as the check on memory 7 below shows.
    const std::vector<std::uint8_t> blank{0x14, 0x50, 0, 0, 0, 0, 0x06, 0,  0,  0x20, 1, 8,
                                          0,    0,    0, 0, 0, 0, 36,   12, 17, 1,    2, 0};
    const auto record = *ChannelRecord(document, 12);
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.end()), blank);
    EXPECT_FALSE(IsChannelInUse(document, 12));
    EXPECT_FALSE(IsChannelSkipped(document, 12));
    EXPECT_EQ(document.channelName(11), "");
    EXPECT_EQ(document.channelComment(11), "");

    ClearChannel(document, 7);
    EXPECT_EQ(GetAlphaTag(document, 7), " CH 7");
}

// Memory 1 is filled and skipped first, so that a clear would be seen. Comparing whole documents
// also catches a write to a wrong place.
TEST(ClearChannel, LeavesMemoryOneAndEveryNonMemoryAlone) {
    RadioDocument document = NewDocument();
    Fill(document, 1, 14552000, true);
    const RadioDocument before = document;
    for (const int channel : {1, 75, 71, 0, -1, 81}) {
        ClearChannel(document, channel);
    }
    EXPECT_EQ(document, before);
}

TEST(SwapChannels, ExchangesRecordsBitsAndTextsOfTwoMemories) {
    RadioDocument document = NewDocument();
    Fill(document, 5, 14552000, true);
    Fill(document, 9, 44000000, false);
    // Fill puts both in use; taking 9 out makes the two bits differ, so the swap can be seen in
    // them.
    SetChannelInUse(document, 9, false);
    SwapChannels(document, 5, 9);

    EXPECT_EQ(ChannelAt(document, 5)->rxFrequency(), 44000000);
    EXPECT_EQ(ChannelAt(document, 9)->rxFrequency(), 14552000);
    EXPECT_FALSE(IsChannelInUse(document, 5));
    EXPECT_TRUE(IsChannelInUse(document, 9));
    EXPECT_FALSE(IsChannelSkipped(document, 5));
    EXPECT_TRUE(IsChannelSkipped(document, 9));
    // The skip copy in each record follows its channel's skip bit.
    EXPECT_FALSE(ChannelAt(document, 5)->skipCopy());
    EXPECT_TRUE(ChannelAt(document, 9)->skipCopy());
    EXPECT_EQ(document.channelName(4), "N9");
    EXPECT_EQ(document.channelComment(8), "comment 5");
}

// Records and bits change places but texts stay, since channel 71 has no slot to exchange with:
// memory 70 keeps N70 while its record now holds 440 MHz.
TEST(SwapChannels, KeepsTextEntriesWhenOneIsNotAMemory) {
    RadioDocument document = NewDocument();
    Fill(document, 70, 14552000, true);
    Fill(document, 71, 44000000, false);
    // Memory 1 has slot 0; its texts would change if a channel without a slot were taken as slot
    // 0.
    Fill(document, 1, 14600000, false);
    SwapChannels(document, 70, 71);
    EXPECT_EQ(ChannelAt(document, 70)->rxFrequency(), 44000000);
    EXPECT_EQ(ChannelAt(document, 71)->rxFrequency(), 14552000);
    EXPECT_TRUE(IsChannelSkipped(document, 71));
    EXPECT_FALSE(IsChannelSkipped(document, 70));
    EXPECT_EQ(document.channelName(69), "N70");
    EXPECT_EQ(document.channelName(0), "N1");
    EXPECT_EQ(document.channelComment(0), "comment 1");

    // If either number has no record nothing moves, whichever side it is on.
    const RadioDocument before = document;
    SwapChannels(document, 70, 81);
    SwapChannels(document, -5, 3);
    EXPECT_EQ(document, before);
}

TEST(CopyChannel, CopiesRecordBitsAndTextsAndLeavesTheSource) {
    RadioDocument document = NewDocument();
    Fill(document, 3, 14552000, true);
    const auto source = *ChannelRecord(document, 3);
    // Copied out first: source is a view, so comparing with it later would miss a change to the
    // source itself.
    const std::vector<std::uint8_t> sourceBytes(source.begin(), source.end());
    CopyChannel(document, 20, 3);
    const auto copied = *ChannelRecord(document, 20);
    EXPECT_EQ(std::vector<std::uint8_t>(copied.begin(), copied.end()), sourceBytes);
    EXPECT_TRUE(IsChannelInUse(document, 20));
    EXPECT_TRUE(IsChannelSkipped(document, 20));
    EXPECT_EQ(document.channelName(19), "N3");
    EXPECT_EQ(document.channelComment(19), "comment 3");
    EXPECT_TRUE(IsChannelInUse(document, 3));
    EXPECT_EQ(document.channelName(2), "N3");

    CopyChannel(document, -1, 3); // into the VHF VFO: no texts to copy
    EXPECT_EQ(ChannelAt(document, -1)->rxFrequency(), 14552000);
    const RadioDocument before = document;
    CopyChannel(document, 81, 3);
    CopyChannel(document, 3, -5);
    EXPECT_EQ(document, before);
}

TEST(CheckBankCursors, ResetsCursorsOutOfTheirBankOrOnChannelsNotInUse) {
    RadioDocument document = WithBanks({10, 10, 10});
    for (const int channel : {1, 5, 11, 25}) {
        SetChannelInUse(document, channel, true);
    }
    SetBankCursor(document, 0, 4);  // memory 5, in use: kept
    SetBankCursor(document, 1, 10); // past the bank's end
    SetBankCursor(document, 2, 3);  // memory 24, not in use
    SetCurrentBank(document, 2);    // its first memory 21 is not in use
    // Cursors are offsets from a bank's first memory: 4 in bank 0 is memory 5, 3 in bank 2 is 21 +
    // 3 = 24. Bank 2 also loses its place as current bank, even with 25 in use, and bank 0 takes
    // over.
    CheckBankCursors(document);
    EXPECT_EQ(BankCursor(document, 0), 4);
    EXPECT_EQ(BankCursor(document, 1), 0);
    EXPECT_EQ(BankCursor(document, 2), 0);
    EXPECT_EQ(CurrentBank(document), 0);

    SetCurrentBank(document, 1); // memory 11 in use: kept
    CheckBankCursors(document);
    EXPECT_EQ(CurrentBank(document), 1);
}

TEST(CheckBankCursors, NeverWritesPastTheSevenBanks) {
    RadioDocument document = NewDocument();
    // Taken as it stands, 255 would lead a loop over the banks past byte 174, the cursor of the
    // seventh bank; byte 175 must keep its value.
    document.image()[159] = 255; // the last bank
    document.image()[175] = 99;  // after the cursors
    document.image()[174] = 99;  // bank 7
    CheckBankCursors(document);
    EXPECT_EQ(document.image()[174], 0);
    EXPECT_EQ(document.image()[175], 99);
}

// Every edge of every band, one unit of 10 Hz inside and outside.
TEST(FrequencyBands, BandEdgesAndTheCellularGaps) {
    // None is kept apart from Vhf because FrequencyBand answers VHF for both, while the three
    // predicates do tell them apart.
    enum Band { None, Vhf, Uhf, B800 };
    struct Case {
        std::int32_t f;
        Band in;
    };
    // The bands are 110 to 180, 300 to 520 and 800 to 999 MHz, both ends included; the gaps run
    // from 824 to 849 and from 869 to 894 MHz.
    constexpr Case kCases[] = {
        {10999999, None},
        {11000000, Vhf},
        {18000000, Vhf},
        {18000001, None},
        {29999999, None},
        {30000000, Uhf},
        {52000000, Uhf},
        {52000001, None},
        {79999999, None},
        {80000000, B800},
        {99900000, B800},
        {99900001, None},
        // The two cellular gaps, their ends allowed.
        {82400000, B800},
        {82400001, None},
        {84899999, None},
        {84900000, B800},
        {86900000, B800},
        {86900001, None},
        {89399999, None},
        {89400000, B800},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(IsVhfFrequency(c.f), c.in == Vhf) << c.f;
        EXPECT_EQ(IsUhfFrequency(c.f), c.in == Uhf) << c.f;
        EXPECT_EQ(Is800Frequency(c.f), c.in == B800) << c.f;
        // Outside every band counts as VHF.
        EXPECT_EQ(FrequencyBand(c.f), c.in == Uhf    ? kBandUhf
                                      : c.in == B800 ? kBand800
                                                     : kBandVhf)
            << c.f;
    }
}

TEST(FrequencyBands, VfosTakeTheirOwnBandAndTheSettingLiftsTheTests) {
    EXPECT_TRUE(IsFrequencyAllowed(14500000, kVhfVfoChannel, false));
    EXPECT_FALSE(IsFrequencyAllowed(44000000, kVhfVfoChannel, false));
    EXPECT_TRUE(IsFrequencyAllowed(44000000, kUhfVfoChannel, false));
    EXPECT_FALSE(IsFrequencyAllowed(14500000, k800VfoChannel, false));
    // 851 MHz lies between the gaps and is open to these channels, which have no band of their
    // own; 1 kHz lies in no band.
    for (const int channel : {kSubVfoChannel, kHomeChannel, 1, 75}) {
        EXPECT_TRUE(IsFrequencyAllowed(85100000, channel, false)) << channel;
        EXPECT_FALSE(IsFrequencyAllowed(100, channel, false)) << channel;
    }
    // With the flag set, a VFO's own band no longer counts either, but zero is still refused.
    for (const int channel : {-4, -3, -2, -1, 0, 1, 70, 80}) {
        EXPECT_TRUE(IsFrequencyAllowed(100, channel, true)) << channel;
        EXPECT_FALSE(IsFrequencyAllowed(0, channel, true)) << channel;
    }
}

// Tones are in tenths of a hertz and must match exactly: 885 is 88.5 Hz at index 8, while 886
// gives -1 and not the nearest tone.
TEST(ToneTables, FindToneIndex) {
    EXPECT_EQ(FindToneIndex(885), 8);
    EXPECT_EQ(FindToneIndex(670), 0);
    EXPECT_EQ(FindToneIndex(2503), 38);
    EXPECT_EQ(FindToneIndex(886), -1);
    EXPECT_EQ(DcsCodeTable.front(), 23);
    EXPECT_EQ(DcsCodeTable.back(), 754);
}

// Looking up each entry by its own index also rules out duplicates, as a repeated code could give
// back just one of its two places. The codes refused below include the neighbours of the first and
// last entries, 23 and 754.
TEST(ToneTables, FindDcsIndexFindsEveryCodeAndNothingBetween) {
    for (std::size_t i = 0; i < DcsCodeTable.size(); ++i) {
        EXPECT_EQ(FindDcsIndex(DcsCodeTable[i]), static_cast<int>(i)) << DcsCodeTable[i];
    }
    for (const int code : {0, 22, 24, 27, 753, 755, 1000, -23}) {
        EXPECT_EQ(FindDcsIndex(code), -1) << code;
    }
}

} // namespace
} // namespace zelmora
