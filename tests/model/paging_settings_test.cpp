// The autodial digit rules, the page code digits and the paging options' bits and CW text, on
// the image bytes.
#include "model/autodial.h"
#include "model/image_map.h"
#include "model/page_codes.h"
#include "model/paging_options.h"
#include "test_documents.h"

#include <gtest/gtest.h>
#include <vector>

namespace zelmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks how autodial entries, page codes, the CW ID text and the paging options are turned into
// image bytes and back. The tests that touch the image start from a new document, store values or
// plant bytes, then compare raw bytes or the text shown for them. The two helpers serve the test
// of stored autodial numbers: one cuts an entry's digit field out of the image, with entries
// counted from 1, and the other builds the bytes expected there. Some cases plant odd bytes first,
// to show what a store clears and what it must keep.
Bytes AutodialDigitBytes(const RadioDocument& document, int entry) {
    const auto at = img::kAutodial + img::kAutodialEntrySize * (entry - 1);
    return Bytes(document.image().begin() + at,
                 document.image().begin() + at + img::kAutodialDigitsSize);
}

// Builds the full digit field from the codes: the end code 0xFF follows them and zeros fill the
// rest. For {14, 15} that is 14, 15, 0xFF, 0 and so on, so the comparison also covers the bytes
// after the end code.
Bytes Padded(Bytes codes) {
    codes.push_back(0xFF);
    codes.resize(img::kAutodialDigitsSize, 0);
    return codes;
}

TEST(AutodialNumber, CheckAndStoreRules) {
    struct Case {
        const char* name;
        std::string typed;
        AutodialNumberFault fault;
        Bytes stored; // codes before the end code, when accepted
    };
    // Star and E share code 14, and hash and F share 15, so the stored bytes cannot tell which was
    // typed. Blanks pass when nothing else is there, but a blank beside digits is a fault.
    // Twenty-five letters x report the length, not the bad characters.
    const Case cases[] = {
        {"empty stores only the end code", "", AutodialNumberFault::None, {}},
        {"all blanks count as empty", "    ", AutodialNumberFault::None, {}},
        {"digits, letters and the dash", "09AD-", AutodialNumberFault::None, {0, 9, 10, 13, 16}},
        {"star and hash store as E and F", "*#EF", AutodialNumberFault::None, {14, 15, 14, 15}},
        {"24 digits fit", std::string(24, '5'), AutodialNumberFault::None, Bytes(24, 5)},
        {"25 digits are too many", std::string(25, '5'), AutodialNumberFault::TooManyDigits, {}},
        {"too many is checked before the characters",
         std::string(25, 'x'),
         AutodialNumberFault::TooManyDigits,
         {}},
        {"a blank inside", "12 34", AutodialNumberFault::InvalidDigit, {}},
        {"a leading blank", " 1234", AutodialNumberFault::InvalidDigit, {}},
        {"a trailing blank", "1234 ", AutodialNumberFault::InvalidDigit, {}},
        {"a letter past F", "12G", AutodialNumberFault::InvalidDigit, {}},
        {"a small letter", "12a", AutodialNumberFault::InvalidDigit, {}},
        {"a plus", "+49", AutodialNumberFault::InvalidDigit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckAutodialNumber(c.typed), c.fault);
        // A rejected number has no stored form, so the case ends before the store and its empty
        // code list is not compared.
        if (c.fault != AutodialNumberFault::None) {
            continue;
        }
        RadioDocument document = testing::NewDocument();
        // With an empty number the end code goes to byte 0 and byte 5 must become zero, so a store
        // that wrote just the new codes would leave 0x77 behind.
        document.image()[img::kAutodial + 5] = 0x77; // old digits are cleared
        StoreAutodialEntry(document.image(), 1, "", c.typed);
        EXPECT_EQ(AutodialDigitBytes(document, 1), Padded(c.stored));
    }
}

TEST(AutodialNumber, ShownFromTheCodes) {
    struct Case {
        const char* name;
        Bytes codes; // digit bytes as stored
        const char* withStarAndHash;
        const char* withHex;
    };
    // Star and hash appear for the exact codes 14 and 15: 0x3E is shown by its low four bits, as E
    // in both displays, and 0x11 as 1. Code 16 is the dash, although its low four bits are zero.
    // With no 0xFF among the 25 bytes, the text stops after 24 digits.
    const Case cases[] = {
        {"the end code in byte 0 shows nothing", {0xFF}, "", ""},
        {"digits, letters and the dash", {1, 2, 10, 13, 16, 0xFF}, "12AD-", "12AD-"},
        {"14 and 15 follow the display", {14, 15, 0xFF}, "*#", "EF"},
        {"other codes show their low four bits", {0x21, 0x3E, 0x11, 0xFF}, "1E1", "1E1"},
        {"without an end code 24 codes show", Bytes(25, 7), "777777777777777777777777",
         "777777777777777777777777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument document = testing::NewDocument();
        // Entry 2 starts 30 bytes after entry 1. Bytes behind the copied codes keep their factory
        // values, which must not show once an end code has been met.
        std::copy(c.codes.begin(), c.codes.end(), document.image().begin() + img::kAutodial + 30);
        EXPECT_EQ(AutodialNumber(document.image(), 2, true), c.withStarAndHash);
        EXPECT_EQ(AutodialNumber(document.image(), 2, false), c.withHex);
    }
}

TEST(AutodialName, StoredAsFiveBlankPaddedCodes) {
    struct Case {
        const char* typed;
        Bytes codes;
        const char* shown;
    };
    // Code 36 is the blank and fills the name up to five. Trailing blanks are dropped on reading,
    // while the one inside "a b" stays. The small letters start at 60, so z is 60 + 25 = 85.
    const Case cases[] = {
        {"", {36, 36, 36, 36, 36}, ""},
        {"AB", {10, 11, 36, 36, 36}, "AB"},
        {"HOMEBASE", {17, 24, 22, 14, 11}, "HOMEB"}, // 8 characters keep the first 5
        {"a,b", {60, 36, 61, 36, 36}, "a b"},        // a comma is not in the set
        {"zz", {85, 85, 36, 36, 36}, "??"},          // the small z stores but reads as "?"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RadioDocument document = testing::NewDocument();
        StoreAutodialEntry(document.image(), 10, c.typed, "1");
        // Entry 10 lies nine entry sizes after the first, and the name has its own offset inside
        // the entry.
        const auto at = img::kAutodial + 9 * img::kAutodialEntrySize + img::kAutodialName;
        EXPECT_EQ(Bytes(document.image().begin() + at, document.image().begin() + at + 5), c.codes);
        EXPECT_EQ(AutodialName(document.image(), 10), c.shown);
    }
}

TEST(AutodialNumber, DisplayConversionKeepsTheRest) {
    // With true, E and F become star and hash; with false, the reverse. Other characters, and
    // those already in the wanted form, pass through.
    EXPECT_EQ(ConvertStarAndHash("E1F-E", true), "*1#-*");
    EXPECT_EQ(ConvertStarAndHash("*1#-*", false), "E1F-E");
    EXPECT_EQ(ConvertStarAndHash("x *#", true), "x *#");
}

TEST(PageCode, OnlyThreeDecimalDigitsAreACode) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Blanks are not trimmed: " 12" is refused, not read as 12. Zeros count like other digits,
    // because a code is three separate digits and not a number.
    const Case cases[] = {
        {"123", true},  {"000", true},  {"12", false},  {"1234", false}, {"1 3", false},
        {" 12", false}, {"12 ", false}, {"12A", false}, {"", false},     {"   ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePageCode(c.text).has_value(), c.accepted);
    }
    EXPECT_EQ(ParsePageCode("907"), (PageCodeDigits{9, 0, 7}));
}

TEST(PageCode, StoresDigitsAndOnlyTheDecodeBit) {
    RadioDocument document = testing::NewDocument();
    auto image = document.image();
    // A slot takes four bytes, a flag byte and three digits, so memory 3 starts 8 bytes after
    // memory 1, at image byte 506. The decode flag is bit 0: 0xF0 becomes 0xF1 and then 0xF0
    // again, with the upper bits untouched.
    image[img::kPageCodeMemory + 8] = 0xF0; // memory 3's flags: other bits set
    StorePageCode(image, 3, {4, 5, 6}, true);
    EXPECT_EQ(image[506], 0xF1);
    EXPECT_EQ((Bytes{image[507], image[508], image[509]}), (Bytes{4, 5, 6}));
    EXPECT_EQ(PageCodeText(image, 3), "456");
    EXPECT_TRUE(PageCodeDecodes(image, 3));
    StorePageCode(image, 3, {4, 5, 6}, false);
    EXPECT_EQ(image[506], 0xF0);

    StorePageCode(image, kPersonalIdSlot, {1, 2, 3}, true);
    EXPECT_EQ((Bytes{image[494], image[495], image[496], image[497]}), (Bytes{1, 1, 2, 3}));
    // The low four bits of 0x1C are 12, and the character 12 places after '0' is '<'.
    image[495] = 0x1C; // only the low four bits show
    EXPECT_EQ(PageCodeText(image, kPersonalIdSlot), "<23");
}

TEST(CwId, StoredTerminatedWithTheAlphaCodes) {
    struct Case {
        const char* typed;
        Bytes field; // image bytes 22 to 30
        const char* shown;
    };
    // At most eight characters are stored, which leaves the ninth byte for the end code. The comma
    // and the period become blanks, code 36. Unlike an autodial name, the text is closed by 0xFF,
    // so the trailing blank of "A B " survives reading.
    const Case cases[] = {
        {"", {0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {"ABC", {10, 11, 12, 0xFF, 0, 0, 0, 0, 0}, "ABC"},
        {"dl1abc", {63, 71, 1, 60, 61, 62, 0xFF, 0, 0}, "dl1abc"},
        {"A,B.", {10, 36, 11, 36, 0xFF, 0, 0, 0, 0}, "A B "},
        {"ABCDEFGH", {10, 11, 12, 13, 14, 15, 16, 17, 0xFF}, "ABCDEFGH"},
        {"ABCDEFGHIJ", {10, 11, 12, 13, 14, 15, 16, 17, 0xFF}, "ABCDEFGH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RadioDocument document = testing::NewDocument();
        StoreCwIdText(document.image(), c.typed);
        const auto begin = document.image().begin() + img::kCwIdText;
        EXPECT_EQ(Bytes(begin, begin + 9), c.field);
        EXPECT_EQ(CwIdText(document.image()), c.shown);
    }
}

TEST(PagingOptions, EachSettingWritesOnlyItsOwnBits) {
    struct Case {
        const char* name;
        void (*change)(PagingOptions&);
        std::size_t byte;
        std::uint8_t bits; // the bits that may change
    };
    const Case cases[] = {
        {"rings", [](PagingOptions& o) { o.rings = 2; }, 754, 0x03},
        {"ring type", [](PagingOptions& o) { o.ringType = 1; }, 754, 0x0C},
        {"answer back", [](PagingOptions& o) { o.answerBack = 2; }, 754, 0x30},
        {"DTMF delay", [](PagingOptions& o) { o.dtmfTxDelay = 3; }, 750, 0xC0},
        {"ARTS", [](PagingOptions& o) { o.arts = 1; }, 751, 0x03},
        {"CW ID active", [](PagingOptions& o) { o.cwIdActive = true; }, 752, 0x20},
        {"invert encode", [](PagingOptions& o) { o.invertDcsEncode = true; }, 752, 0x01},
        {"invert decode", [](PagingOptions& o) { o.invertDcsDecode = true; }, 752, 0x02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument document = testing::NewDocument();
        auto image = document.image();
        // Every bit of the shared bytes that no paging option owns is set.
        image[750] = 0x3F;
        image[751] = 0xFC;
        // 0xDC leaves 0x20, 0x02 and 0x01 clear, the three flags of this byte. With the owned bits
        // at zero, a change from the table has to set a bit, and the set bits around them reveal a
        // store that clears too much.
        image[752] = 0xDC;
        image[753] = 0xFF;
        image[754] = 0xC0;
        const RadioDocument before = document;
        PagingOptions options = ReadPagingOptions(image);
        c.change(options);
        StorePagingOptions(image, options);
        // Walks the whole image, so options that the case leaves alone, the CW ID text among them,
        // must be stored back as the same bytes. The bits the case may change are masked out of
        // both sides.
        for (std::size_t i = 0; i < kImageSize; ++i) {
            const std::uint8_t allowed = i == c.byte ? c.bits : 0;
            EXPECT_EQ(image[i] & ~allowed, before.image()[i] & ~allowed) << "image byte " << i;
        }
        // Without this check, a store that did nothing would pass the loop.
        EXPECT_NE(image[c.byte], before.image()[c.byte]);
    }
}

TEST(PagingOptions, ReadAsTheListsShowThem) {
    RadioDocument document = testing::NewDocument();
    auto image = document.image();
    // 0x3E is 00 11 11 10 in binary: from the lowest pair up, 2, 3 and 3. The ring texts count
    // from one, so 2 reads as "3 Rings" and ring type 3 as "Type 4".
    image[754] = 0x3E; // rings 2, ring type 3, answer back 3
    image[750] = 0x40; // DTMF delay 1
    image[751] = 0x03; // ARTS 3
    const PagingOptions o = ReadPagingOptions(image);
    EXPECT_EQ(RingsTexts[o.rings], "3 Rings");
    EXPECT_EQ(RingTypeTexts[o.ringType], "Type 4");
    EXPECT_EQ(AnswerBackTexts[o.answerBack], "Off"); // 3 is not a choice
    EXPECT_EQ(DtmfTxDelayTexts[o.dtmfTxDelay], "450 ms");
    EXPECT_EQ(ArtsTexts[o.arts], "RX Only");

    StorePagingOptions(image, o);
    EXPECT_EQ(image[754] & 0x30, 0); // and is then stored as Off

    PagingOptions none = o;
    none.rings = none.ringType = none.dtmfTxDelay = none.answerBack = none.arts = -1;
    // Restores the full pattern, since the store above cleared the answer back bits.
    image[754] = 0x3E;
    StorePagingOptions(image, none);
    EXPECT_EQ(image[754], 0x3E); // no selection stores nothing

    none.answerBack = 3;
    // Bits 4 and 5 start clear here: had the 3 been written, the byte would have become 0x3E.
    image[754] = 0x0E;
    StorePagingOptions(image, none);
    EXPECT_EQ(image[754], 0x0E); // nor does a position that is not a choice

    none.cwId.reset();
    // Storing the "?" that 85 reads as would write 49, so text merely read and put back would
    // alter this byte. With the optional empty, the field is left alone.
    image[img::kCwIdText] = 85; // shown as "?", which is code 49
    StorePagingOptions(image, none);
    EXPECT_EQ(image[img::kCwIdText], 85); // no CW ID stores nothing
}

} // namespace
} // namespace zelmora
