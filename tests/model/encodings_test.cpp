// The text and number encodings of the image, and the Windows-1252 conversion.

#include "model/alpha_charset.h"
#include "model/bcd.h"
#include "model/cp1252.h"
#include "model/frequency_text.h"
#include "model/text_util.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace zelmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encoding and decoding differ at one code: 'z' encodes to 85, but 85 decodes as a question mark,
// so a 'z' does not survive the round trip.
TEST(AlphaCharset, CodesFollowTheTableAndEightyFiveUpDecodeAsQuestionMark) {
    EXPECT_EQ(AlphaCharset.size(), 86u);
    EXPECT_EQ(AlphaCode('0'), 0);
    EXPECT_EQ(AlphaCode('A'), 10);
    EXPECT_EQ(AlphaCode(' '), 36);
    EXPECT_EQ(AlphaCode('('), 37);
    EXPECT_EQ(AlphaCode('\\'), 55);
    EXPECT_EQ(AlphaCode('@'), 59);
    EXPECT_EQ(AlphaCode('a'), 60);
    EXPECT_EQ(AlphaCode('z'), 85);
    EXPECT_EQ(AlphaSymbol(84), 'y');
    // The counter is an int because an eight-bit one would wrap at 255 and the loop would never
    // end.
    for (int code = 85; code <= 255; ++code) {
        EXPECT_EQ(AlphaSymbol(static_cast<std::uint8_t>(code)), '?') << code;
    }
}

// A fixed field has no end mark, so each byte must be written: blanks, code 36, fill what the text
// leaves over. A character outside the set also becomes a blank, which keeps the ones after it in
// place.
TEST(AlphaCharset, FixedFieldsPadWithBlanksCutLongTextsAndBlankUnknownCharacters) {
    struct Case {
        std::string text;
        Bytes codes;
    };
    const std::array<Case, 5> cases{{
        {"", {36, 36, 36, 36, 36}},
        {"AB", {10, 11, 36, 36, 36}},
        {"ABCDEFG", {10, 11, 12, 13, 14}},
        {"\t\xE9\",.", {36, 36, 36, 36, 36}},
        {"z", {85, 36, 36, 36, 36}},
    }};
    for (const auto& c : cases) {
        // The 0xEE filling is none of the expected codes, so a byte that was not written fails the
        // comparison.
        Bytes field(5, 0xEE);
        AlphaEncodeFixed(field, c.text);
        EXPECT_EQ(field, c.codes) << c.text;
    }
    // In a fixed field 0xFF is just another code outside the table. It gives a question mark and
    // decoding goes on to the end.
    const Bytes codes{85, 0xFF, 10, 36, 84};
    EXPECT_EQ(AlphaDecodeFixed(codes), "??A y");
}

// One byte is reserved for the mark, so nine bytes hold at most eight characters. The rest is
// zeroed, which clears what a longer text left there; the same field is reused below to show it.
TEST(AlphaCharset, TerminatedFieldsEndWithTheMarkAndZeros) {
    Bytes field(9, 0xEE);
    AlphaEncodeTerminated(field, "ABC");
    EXPECT_EQ(field, (Bytes{10, 11, 12, 0xFF, 0, 0, 0, 0, 0}));
    AlphaEncodeTerminated(field, "ABCDEFGHIJ");
    EXPECT_EQ(field, (Bytes{10, 11, 12, 13, 14, 15, 16, 17, 0xFF}));
    AlphaEncodeTerminated(field, "");
    EXPECT_EQ(field, (Bytes{0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(AlphaDecodeTerminated(Bytes{0xFF, 10, 11}), "");
    // Decoding stops at the mark, so the 28 behind it is not read as a letter.
    EXPECT_EQ(AlphaDecodeTerminated(Bytes{34, 10, 14, 0xFF, 28}), "YAE");
    // A full field has no end mark within the n code bytes.
    EXPECT_EQ(AlphaDecodeTerminated(Bytes{10, 11, 12}), "ABC");
}

TEST(TextUtil, BlanksAndHexDigits) {
    EXPECT_TRUE(IsAllBlank(""));
    EXPECT_TRUE(IsAllBlank("   "));
    // Only the space counts as blank; a tab does not.
    EXPECT_FALSE(IsAllBlank("\t"));
    EXPECT_FALSE(IsAllBlank(" a "));

    std::string text = "AB  ";
    TrimTrailingBlanks(text);
    EXPECT_EQ(text, "AB");
    text = "    ";
    TrimTrailingBlanks(text);
    EXPECT_EQ(text, "");

    EXPECT_EQ(HexDigitValue(u'7'), 7);
    EXPECT_EQ(HexDigitValue(u'B'), 11);
    EXPECT_EQ(HexDigitValue(u'f'), 15);
    // What is not a hexadecimal digit gives 0, the same as '0', so a caller who must tell them
    // apart has to check first. The next line does the same with a digit from another script.
    EXPECT_EQ(HexDigitValue(u'G'), 0);
    EXPECT_EQ(HexDigitValue(u'\u0661'), 0);
    EXPECT_EQ(HexDigitChar(9), '9');
    EXPECT_EQ(HexDigitChar(12), 'C');
    // Only the low four bits choose the digit, so 0x1F gives 'F'.
    EXPECT_EQ(HexDigitChar(0x1F), 'F');
}

// Two digits go in a byte, the higher one in the upper half. A ninth digit is lost from the front,
// so 123456789 is stored as 23456789, and a negative value is stored as zero.
TEST(Bcd, PacksEightDigitsAndDropsHigherOnes) {
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    const std::array<Case, 4> cases{{
        {14552000, {0x14, 0x55, 0x20, 0x00}},
        {123456789, {0x23, 0x45, 0x67, 0x89}},
        {7, {0x00, 0x00, 0x00, 0x07}},
        {-5, {0x00, 0x00, 0x00, 0x00}},
    }};
    for (const auto& c : cases) {
        Bytes field(4, 0xEE);
        PackBcd(field, c.value);
        EXPECT_EQ(field, c.bytes) << c.value;
    }
}

TEST(Bcd, UnpacksNibblesAsTheyAre) {
    EXPECT_EQ(UnpackBcd(Bytes{0x14, 0x55, 0x20, 0x00}), 14552000);
    EXPECT_EQ(UnpackBcd(Bytes{0x00, 0x00, 0x00, 0x1F}), 25); // 1 * 10 + 15
    // Digits above 9 are weighed like others: 15 * 11111111 = 166666665. Damaged fields therefore
    // give a number, not an error.
    EXPECT_EQ(UnpackBcd(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), 166666665);
    EXPECT_EQ(UnpackBcd(Bytes{0x12, 0x34}, 3), 123);
    EXPECT_EQ(UnpackBcd(Bytes{0x12}, 8), 12); // never reads past the source
    // Sixteen nines do not fit in 32 bits, so the result stops at the largest value instead of
    // overflowing.
    EXPECT_EQ(UnpackBcd(Bytes(8, 0x99)), std::numeric_limits<std::int32_t>::max());
}

// Without a unit, a number below 10000 is read as megahertz and from 10000 up as kilohertz: "9999"
// gives 999900000 but "10000" gives 1000000. Digits finer than 10 Hz are cut, not rounded, a comma
// ends the number, and a minus sign makes the whole text 0.
TEST(FrequencyText, ParsesMegahertzAndKilohertz) {
    struct Case {
        const char* text;
        std::int32_t units;
    };
    const std::array<Case, 19> cases{{
        {"145.52", 14552000},
        {"146.5125", 14651250},
        {"145.52 MHz", 14552000},
        {"145520", 14552000},
        {"145520 kHz", 14552000},
        {"9999", 999900000},
        {"12.5K", 1200},
        {"", 0},
        {"abc", 0},
        {"-145", 0},
        {"145.-5", 0},
        {"10000", 1000000},
        {"9999.9", 999990000},
        {"145.5", 14550000},
        {"145.123456", 14512345},
        {"145,52", 14500000},
        {"  145.52  ", 14552000},
        {"0000000000000000000145.52", 0}, // only the first 19 characters count
        {"99999999999999999", std::numeric_limits<std::int32_t>::max()},
    }};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseFrequency(c.text), c.units) << '"' << c.text << '"';
    }
}

TEST(FrequencyText, RoundsAndFormats) {
    // Rounding goes to the nearest 50 units, which is 500 Hz, and the halfway value 25 goes up.
    // The largest value would round past the 32-bit range, so it stays as it is.
    EXPECT_EQ(RoundFrequency(14552024), 14552000);
    EXPECT_EQ(RoundFrequency(14552025), 14552050);
    EXPECT_EQ(RoundFrequency(std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max());

    struct Case {
        std::int32_t units;
        const char* text;
    };
    // Three decimals are shown when the last two of the five digits are zero, otherwise four. The
    // fifth is cut: 14552007 gives "145.5200".
    const std::array<Case, 6> frequencies{{
        {14551250, "145.5125"},
        {14552500, "145.525"},
        {44000000, "440.000"},
        {0, "0.000"},
        {14552007, "145.5200"},
        {-14552000, "-145.520"},
    }};
    for (const auto& c : frequencies) {
        EXPECT_EQ(FormatFrequency(c.units), c.text) << c.units;
    }
}

// Shifts are small, so the boundary for bare numbers differs from that for frequencies: "99.99" is
// megahertz, but "100" is 100 kHz, or 10000 units.
TEST(FrequencyText, ShiftsReadBareNumbersAsMegahertzBelowOneHundred) {
    struct Case {
        const char* text;
        std::int32_t units;
    };
    const std::array<Case, 7> parsed{{
        {"600", 60000},
        {"5", 500000},
        {"1.6", 160000},
        {"600 kHz", 60000},
        {"100", 10000},
        {"99.99", 9999000},
        {"junk", 0},
    }};
    for (const auto& c : parsed) {
        EXPECT_EQ(ParseShift(c.text), c.units) << c.text;
    }

    struct Shown {
        std::int32_t units;
        const char* text;
    };
    // Kilohertz are used below 1 MHz when the shift is a whole number of them, so 99900 shows as
    // "999 kHz" while 99950 changes to megahertz.
    const std::array<Shown, 8> formatted{{
        {60000, "600 kHz"},
        {100000, "1 MHz"},
        {500000, "5 MHz"},
        {160000, "1.600 MHz"},
        {1250, "0.0125 MHz"},
        {0, "0 kHz"},
        {99900, "999 kHz"},
        {99950, "0.9995 MHz"},
    }};
    for (const auto& c : formatted) {
        EXPECT_EQ(FormatShift(c.units), c.text) << c.units;
    }
}

TEST(Cp1252, ConvertsBothWaysAndReplacesWhatHasNoByte) {
    EXPECT_EQ(Cp1252ToUtf8("Rig \xB1\x80\x9F"), "Rig \xC2\xB1\xE2\x82\xAC\xC5\xB8");
    EXPECT_EQ(Utf8ToCp1252("Rig \xC2\xB1\xE2\x82\xAC\xC5\xB8"), "Rig \xB1\x80\x9F");
    // A valid character without a byte gives one question mark however long its sequence is, while
    // the two bytes of the overlong slash below give one each.
    EXPECT_EQ(Utf8ToCp1252("\xE2\x98\x83 \xF0\x9F\x93\xBB"), "? ?"); // snowman, radio emoji
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                          // cut-off sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");                       // overlong slash
    // This includes the five byte values to which Windows-1252 assigns no character; they too must
    // come back unchanged, or a text would change just by being loaded and saved.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << byte;
    }
}

} // namespace
} // namespace zelmora
