// The document record, the header, the factory image, new documents, summaries and checksum.

#include "model/alpha_charset.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/clone_checksum.h"
#include "model/default_image.h"
#include "model/rdf_header.h"
#include "tests/model/test_documents.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace zelmora {
namespace {

using testing::NewDocument;

// Multi-byte fields keep their lowest byte at the lowest offset: 0x12345678 written at 8 puts 0x78
// at 8 and 0x12 at 11, and a 16-bit read at 8 sees just the low half, 0x5678.
TEST(RadioDocument, LittleEndianFieldsAndBoundedTexts) {
    RadioDocument document;
    document.setU32(8, 0x12345678);
    EXPECT_EQ(document.u8(8), 0x78);
    EXPECT_EQ(document.u8(11), 0x12);
    EXPECT_EQ(document.u16(8), 0x5678);
    EXPECT_EQ(document.u32(8), 0x12345678u);

    // The longer text goes in first so that the shorter one leaves a trace. "ab" and its
    // terminator cover three bytes, and the fourth still holds the second "s" of "sixsix".
    document.setDocumentComment("sixsix");
    document.setDocumentComment("ab");
    EXPECT_EQ(document.documentComment(), "ab");
    EXPECT_EQ(document.u8(hdr::kDocumentComment + 3), 's'); // kept after the terminator
    // The comment field has 80 bytes and one is needed for the terminator, so 79 of the 100
    // characters survive.
    document.setDocumentComment(std::string(100, 'x'));
    EXPECT_EQ(document.documentComment(), std::string(79, 'x'));

    // A field without a terminator in a loaded file ends at the field's end.
    std::fill_n(document.data() + doc::kNames, doc::kNameSize, 'A');
    EXPECT_EQ(document.channelName(0), "AAAAAA");
    // A name has 6 bytes, terminator included, so the setter keeps five characters. A loaded name
    // may still fill all six, as the one above does.
    document.setChannelName(69, "TOOLONG");
    EXPECT_EQ(document.channelName(69), "TOOLO");
    // There are 70 names, with indexes 0 to 69. An index on either side of its range throws
    // instead of reading a neighbouring field.
    EXPECT_THROW(document.channelName(70), std::out_of_range);
    EXPECT_THROW(document.channelComment(-1), std::out_of_range);
}

// The header numbers must agree with each other, so a change to one table moves the ones behind
// it: 180 + 70 * 12 = 1020 is where the image starts, 4964 + 70 * 6 = 5384 is where the comments
// start, and 5384 + 70 * 32 = 7624 is the file length.
TEST(NewDocument, HasTheHeaderTheFactoryImageAndZerosElsewhere) {
    const RadioDocument document = NewDocument();
    const std::array<std::uint8_t, 8> start{'R', 'D', 'F', 0, '3', '0', '0', '0'};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), document.data()));
    EXPECT_EQ(document.u32(hdr::kVersion), 1u);
    EXPECT_EQ(document.u32(hdr::kFileLength), 7624u);
    EXPECT_EQ(RadioTypeName(document), "Yaesu FT-3000");
    EXPECT_EQ(document.u16(hdr::kChannelCount), 70);
    EXPECT_EQ(document.u16(hdr::kSummarySize), 12);
    EXPECT_EQ(document.u16(hdr::kNameSize), 6);
    EXPECT_EQ(document.u16(hdr::kCommentSize), 32);
    EXPECT_EQ(document.u32(hdr::kSummaryOffset), 180u);
    EXPECT_EQ(document.u32(hdr::kNameOffset), 4964u);
    EXPECT_EQ(document.u32(hdr::kCommentOffset), 5384u);
    EXPECT_EQ(document.u32(hdr::kImageOffset), 1020u);

    // The range is half open: `to` is the first byte not looked at, so neighbouring areas can
    // share a boundary number.
    const auto zero = [&](std::size_t from, std::size_t to) {
        return std::all_of(document.data() + from, document.data() + to,
                           [](std::uint8_t b) { return b == 0; });
    };
    EXPECT_TRUE(zero(80, 180));             // reserved and document comment
    EXPECT_TRUE(zero(180, 1020));           // summaries
    EXPECT_TRUE(zero(4944, kDocumentSize)); // spare, names, comments
    // The image is compared byte for byte with the factory one, so creating a document may not
    // adjust anything inside it.
    const auto& image = DefaultCloneImage();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), document.image().begin()));
}

// Frequencies and shifts count units of 10 Hz: 14500000 is 145.000 MHz and 60000 is 600 kHz.
// Negative numbers reach the VFO records, 0 is Home, and 71 to 76 are the programmed scan limits.
// Records that are not programmed, such as 2, 70 and 80, still hold a full set of default values.
TEST(DefaultCloneImage, RecordsOfTheVfosHomeAndChannels) {
    const RadioDocument document = NewDocument();
    struct Case {
        int channel;
        std::int32_t rx;
        std::int32_t shift;
        int step;
        bool programmed;
        const char* tag;
    };
    const std::array<Case, 15> cases{{
        {-1, 14500000, 60000, 0, true, " VHF "},
        {-2, 43300000, 500000, 5, true, " UHF "},
        {-3, 80000000, 0, 2, true, " 800M"},
        {-4, 43300000, 500000, 5, true, " UHF "},
        {0, 14500000, 60000, 0, true, "HOME "},
        {1, 14500000, 60000, 0, true, " CH 1"},
        {2, 14500000, 60000, 0, false, " CH 2"},
        {70, 14500000, 60000, 0, false, " CH70"},
        {71, 14400000, 60000, 0, true, "PMS1L"},
        {72, 14800000, 60000, 0, true, "PMS1U"},
        {73, 43000000, 500000, 5, true, "PMS2L"},
        {74, 45000000, 500000, 5, true, "PMS2U"},
        {75, 80000000, 0, 2, true, "PMS3L"},
        {76, 90000000, 0, 2, true, "PMS3U"},
        {80, 14500000, 60000, 0, false, " CH80"},
    }};
    for (const auto& c : cases) {
        // The result is dereferenced without a check, so the table may hold only channel numbers
        // that have a record.
        const ConstMemoryChannel record = *ChannelAt(document, c.channel);
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(record.rxFrequency(), c.rx);
        EXPECT_EQ(record.shiftOrTx(), c.shift);
        EXPECT_EQ(record.tuneStep(), c.step);
        EXPECT_EQ(record.programmed(), c.programmed);
        EXPECT_EQ(record.alphaTag(), c.tag);
        // Records are simplex even where a shift is stored: the 60000 or 500000 waits there until
        // a direction is chosen.
        EXPECT_EQ(record.offsetDirection(), kOffsetSimplex);
        EXPECT_EQ(record.toneIndex(), 8);
        EXPECT_EQ(record.dcsIndex(), 0);
        EXPECT_EQ(record.toneMode(), kToneNone);
        EXPECT_EQ(record.pagingMode(), 0);
        EXPECT_EQ(record.power(), 0);
        EXPECT_TRUE(record.baud9600Off());
        EXPECT_EQ(record.bytes()[rec::kUninterpreted], 1);
        // In this table step 2 occurs just in the 800 and 900 MHz rows, and those are the records
        // with this flag set.
        EXPECT_EQ(record.rxref(), c.step == 2);
    }
    // This record has no channel number in the table above, so it is read straight from its 24
    // bytes at image offset 134. It differs from the VHF record in its step, 4, and in having no
    // shift.
    const ConstMemoryChannel fifth(document.image().subspan<134, 24>());
    EXPECT_EQ(fifth.rxFrequency(), 14500000);
    EXPECT_EQ(fifth.shiftOrTx(), 0);
    EXPECT_EQ(fifth.tuneStep(), 4);
    EXPECT_EQ(fifth.alphaTag(), " VHF ");
}

// The factory state outside the records. The bitmaps must agree with the programmed flags tested
// above: Home, memory 1 and the scan limits 71 to 76 are in use, and nothing is skipped.
TEST(DefaultCloneImage, BitmapsBanksAndRadioWideSettings) {
    const RadioDocument document = NewDocument();
    for (int channel = 0; channel <= 80; ++channel) {
        const bool inUse = channel == 0 || channel == 1 || (channel >= 71 && channel <= 76);
        EXPECT_EQ(IsChannelInUse(document, channel), inUse) << channel;
        EXPECT_FALSE(IsChannelSkipped(document, channel)) << channel;
    }
    EXPECT_EQ(CurrentBank(document), 0);
    // Banks count from 0, so 6 means that all seven are in use. Seven banks of 10 cover the 70
    // memories exactly.
    EXPECT_EQ(LastBank(document), 6);
    for (int bank = 0; bank < 7; ++bank) {
        EXPECT_EQ(BankSize(document, bank), 10);
        EXPECT_EQ(BankCursor(document, bank), 0);
    }

    const auto image = document.image();
    EXPECT_EQ(AlphaDecodeTerminated(image.subspan(22, 8)), "YAESU");
    // Five letters from offset 22 put the end mark at 27.
    EXPECT_EQ(image[22 + 5], 0xFF);
    // An autodial entry takes 30 bytes: 25 for the digits, where an end mark in the first byte
    // means no number, then a name of five characters without a mark.
    for (std::size_t k = 0; k < 10; ++k) {
        const auto entry = image.subspan(190 + 30 * k, 30);
        EXPECT_EQ(entry[0], 0xFF);
        EXPECT_TRUE(std::all_of(entry.begin() + 1, entry.begin() + 25,
                                [](std::uint8_t b) { return b == 0; }));
        const std::string expected = k == 9 ? "ANLIZ" : "DTMF" + std::to_string(k + 1);
        EXPECT_EQ(AlphaDecodeFixed(entry.subspan(25, 5)), expected);
    }
    EXPECT_TRUE(std::all_of(image.begin() + 494, image.begin() + 522,
                            [](std::uint8_t b) { return b == 0; }));
    // Bit n % 8 of byte n / 8 inhibits menu item n, counted from 0. 0xC0 in byte 6 gives items 54
    // and 55, and 0x01 in byte 7 gives item 56, which are 55 to 57 as shown to the user.
    const std::array<std::uint8_t, 8> inhibit{0, 0, 0, 0, 0, 0, 0xC0, 0x01};
    EXPECT_TRUE(std::equal(inhibit.begin(), inhibit.end(), image.begin() + 710));
    // The keys hold menu item indexes from 0, so 15 is the item shown as 16.
    const std::array<std::uint8_t, 4> keys{15, 5, 13, 16};
    EXPECT_TRUE(std::equal(keys.begin(), keys.end(), image.begin() + 1919));
    const std::array<std::uint8_t, 5> panel{0x63, 0, 0, 0, 0x40};
    EXPECT_TRUE(std::equal(panel.begin(), panel.end(), image.begin() + 750));
    EXPECT_EQ(image[719], 0);
    EXPECT_EQ(image[720], 0);
    EXPECT_TRUE(
        std::all_of(image.begin() + 3900, image.end(), [](std::uint8_t b) { return b == 0xFF; }));
    const std::string factoryText(image.begin() + 4, image.begin() + 20);
    EXPECT_EQ(factoryText.size(), 16u);
}

TEST(ChannelSummaries, DescribeTheMemoriesInUseOnly) {
    RadioDocument document = NewDocument();
    // All 840 summary bytes are filled with junk first, so an entry that the builder leaves alone
    // shows up as 0xAA.
    std::fill_n(document.data() + doc::kSummaries, 840, std::uint8_t{0xAA});
    const MemoryChannel minus = *ChannelAt(document, 1);
    minus.setOffsetDirection(kOffsetMinus);
    minus.setToneMode(kToneEncodeDecode);
    minus.setToneIndex(13);
    SetChannelSkipped(document, 1, true);

    struct Setup {
        int channel;
        int direction;
        std::int32_t shiftOrTx;
        int toneMode;
        int toneIndex;
    };
    // One memory for each remaining direction. Tone indexes 39 and 200 lie past the last tone, 38,
    // to show what the summary gives for them.
    const std::array<Setup, 3> setups{{
        {2, kOffsetPlus, 500000, kToneEncode, 8},
        {3, kOffsetSeparateTx, 44602500, kToneDcs, 39},
        {4, kOffsetSimplex, 60000, kToneNone, 200},
    }};
    for (const auto& s : setups) {
        const MemoryChannel record = *ChannelAt(document, s.channel);
        record.setRxFrequency(43000000);
        record.setOffsetDirection(s.direction);
        record.setShiftOrTx(s.shiftOrTx);
        record.setToneMode(s.toneMode);
        record.setToneIndex(s.toneIndex);
        SetChannelInUse(document, s.channel, true);
    }
    ChannelAt(document, 5)->setProgrammed(true); // programmed but not in use: no summary
    // A wrong count goes in on purpose: the builder must set it back to 70 and must not take it as
    // its limit.
    document.setU16(hdr::kChannelCount, 3);
    BuildChannelSummaries(document);

    EXPECT_EQ(document.u16(hdr::kChannelCount), 70);
    struct Expected {
        int channel;
        std::uint8_t flags;
        std::int32_t rx, tx;
        std::uint16_t tone;
    };
    // Transmit follows the direction: 14500000 - 60000 for minus, 43000000 + 500000 for plus, the
    // stored frequency itself for separate transmit, and the receive frequency for simplex,
    // whatever shift is stored. Tones are in tenths of a hertz, so index 13 gives 1035, and an
    // index past the table gives 1000. The two bits of 0x30 hold the direction.
    const std::array<Expected, 5> expected{{
        {1, 0x01 | 0x02 | 0x04 | 0x08 | 0x10, 14500000, 14440000, 1035},
        {2, 0x01 | 0x02 | 0x20, 43000000, 43500000, 885},
        {3, 0x01 | 0x30, 43000000, 44602500, 1000},
        {4, 0x01, 43000000, 43000000, 1000},
        {5, 0, 0, 0, 0},
    }};
    for (const auto& e : expected) {
        const std::size_t at = SummaryOffset(e.channel);
        SCOPED_TRACE(e.channel);
        EXPECT_EQ(document.u8(at), e.flags);
        EXPECT_EQ(document.u8(at + 1), 0);
        EXPECT_EQ(static_cast<std::int32_t>(document.u32(at + 2)), e.rx);
        EXPECT_EQ(static_cast<std::int32_t>(document.u32(at + 6)), e.tx);
        EXPECT_EQ(document.u16(at + 10), e.tone);
    }
    // The memories not in use, up to the start of the image, must be cleared, not just left out.
    EXPECT_TRUE(std::all_of(document.data() + SummaryOffset(5), document.data() + 1020,
                            [](std::uint8_t b) { return b == 0; }));
}

TEST(CloneChecksum, SumsImageBytesFourToTheEndModulo256) {
    RadioDocument document;
    auto image = document.image();
    // The first four bytes are given a value that would change the sum if they were counted.
    std::fill(image.begin(), image.begin() + 4, std::uint8_t{0x77});
    EXPECT_EQ(CloneChecksum(image), 0);
    image[4] = 0xFF;
    // Offset 3923 is the last image byte, so this also proves that the end is included: 0xFF +
    // 0x03 = 0x102, of which 0x02 is kept.
    image[3923] = 0x03;
    EXPECT_EQ(CloneChecksum(image), 0x02);
    const RadioDocument fresh = NewDocument();
    const auto all = fresh.image();
    EXPECT_EQ(CloneChecksum(all), std::accumulate(all.begin() + 4, all.end(), 0u) % 256);
}

} // namespace
} // namespace zelmora
