// The second look at an image: what a radio holds passes, each kind of damage is named, and
// bytes the program does not interpret never count.

#include "model/channel_numbering.h"
#include "model/image_map.h"
#include "model/image_plausibility.h"
#include "model/new_document.h"
#include "tests/support/pattern_documents.h"

#include <functional>
#include <gtest/gtest.h>

namespace zelmora {
namespace {

RadioDocument Factory() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// Home, memory 5 and PS-5H programmed on 146.520 MHz; memory 7 with a separate transmit
// frequency, in use and skipped.
RadioDocument WithChannels() {
    // The factory image has few channels, so more are added to give each kind of damage a
    // plausible record to spoil. Memory 5 is programmed without being marked in use, which is a
    // valid state.
    RadioDocument document = Factory();
    for (const int channel : {kHomeChannel, 5, kLastScanLimit}) {
        const auto record = *ChannelAt(document, channel);
        record.setProgrammed(true);
        record.setRxFrequency(14652000);
        record.setOffsetDirection(kOffsetSimplex);
    }
    const auto split = *ChannelAt(document, 7);
    split.setProgrammed(true);
    split.setRxFrequency(44600000);
    // The direction decides how the field at kShiftOrTx is named in a message: "transmit
    // frequency" here, "repeater shift" for the other records.
    split.setOffsetDirection(kOffsetSeparateTx);
    // The field is packed directly as eight BCD digits, so 441.000 MHz is stored as 44 10 00 00.
    PackBcd(ChannelRecord(document, 7)->subspan(rec::kShiftOrTx, 4), 44100000);
    // The record was programmed first because a channel in use whose record is not programmed
    // counts as damage.
    SetChannelInUse(document, 7, true);
    // Skip is held twice, in the bitmap and in the record, and this setter keeps the two in step.
    // Setting the bitmap bit alone is one of the damages below.
    SetChannelSkipped(document, 7, true);
    return document;
}

// Gives a view into the document, so a write changes the image at once, past the checks of the
// typed setters. That is how the rows below plant digits no setter would write: 0xA4 in a first
// byte has the bad digit in its upper half, 0x0F in a fourth byte in its lower half.
std::span<std::uint8_t, kChannelRecordSize> Record(RadioDocument& d, int channel) {
    return *ChannelRecord(d, channel);
}

// Guards against false alarms. A check that is tightened too far fails here first, before the rows
// for single damages are looked at.
TEST(ImagePlausibility, WhatARadioHoldsPasses) {
    EXPECT_EQ(ImplausibleParts(Factory()), std::vector<std::string>{});
    EXPECT_EQ(ImplausibleParts(WithChannels()), std::vector<std::string>{});
    // The images the transfer tests send stand for a radio's.
    for (int seed = 0; seed < 12; ++seed) {
        EXPECT_EQ(ImplausibleParts(test_support::RadioLikePatternDocument(seed)),
                  std::vector<std::string>{})
            << "seed " << seed;
    }
}

// One change to a plausible document and the single message it must produce.
struct Damage {
    const char* name;
    std::function<void(RadioDocument&)> apply;
    const char* named; // empty: the image still passes
};

// Rows with a message show that a check exists, and rows with an empty one show where it must
// stop. Many come in pairs at a limit: tone index 39 is named and 38 passes, alpha code 86 is
// named and 85 passes.
TEST(ImagePlausibility, EachDamageIsNamed) {
    // Messages count from one where the image counts from zero: cursor 10 is position 11, which a
    // bank of 10 does not have, and key value 57 is menu item 58, one past the last.
    const Damage damages[] = {
        // The bank table.
        {"bank sizes short", [](RadioDocument& d) { d.image()[img::kBankSize + 3] -= 1; },
         "Bank sizes add up to 69, not 70."},
        {"bank sizes over, summing to 70 mod 256",
         [](RadioDocument& d) {
             // With five banks still at 10 the total is 255 + 1 + 50 = 306. It does not fit in a
             // byte, so the check has to add the sizes in a wider type to report it.
             d.image()[img::kBankSize] = 255;
             d.image()[img::kBankSize + 1] = 1;
         },
         "Bank sizes add up to 306, not 70."},
        {"last bank 7", [](RadioDocument& d) { d.image()[img::kLastBank] = 7; },
         "The last bank in use is 7, not 0 to 6."},
        {"last bank 0 is a radio's", [](RadioDocument& d) { d.image()[img::kLastBank] = 0; }, ""},
        {"current bank 9", [](RadioDocument& d) { d.image()[img::kCurrentBank] = 9; },
         "The current bank is 9, not 0 to 6."},
        {"a cursor past its bank", [](RadioDocument& d) { d.image()[img::kBankCursor + 2] = 10; },
         "Bank 3 cursor: position 11 of a bank of 10"},
        {"the cursor of a bank past the last one is not looked at",
         [](RadioDocument& d) {
             // Last bank 5 leaves six banks in use, so the seventh, index 6, is out of play and
             // its cursor of 200 does not matter.
             d.image()[img::kLastBank] = 5;
             d.image()[img::kBankCursor + 6] = 200;
         },
         ""},

        // Channel records, the VFOs included.
        {"high digit A in a receive frequency",
         [](RadioDocument& d) { Record(d, 5)[rec::kRxFrequency] = 0xA4; },
         "1-05 receive frequency: BCD digit 0xA"},
        {"low digit F in the Home channel",
         [](RadioDocument& d) { Record(d, kHomeChannel)[rec::kRxFrequency + 3] = 0x0F; },
         "Home receive frequency: BCD digit 0xF"},
        {"a record not programmed",
         [](RadioDocument& d) { Record(d, 9)[rec::kRxFrequency] = 0xFF; },
         "1-09 receive frequency: BCD digit 0xF"},
        {"a repeater shift", [](RadioDocument& d) { Record(d, 23)[rec::kShiftOrTx + 2] = 0x0C; },
         "3-03 repeater shift: BCD digit 0xC"},
        {"separate transmit frequency",
         [](RadioDocument& d) { Record(d, 7)[rec::kShiftOrTx + 2] = 0xC0; },
         "1-07 transmit frequency: BCD digit 0xC"},
        {"a VFO", [](RadioDocument& d) { Record(d, kUhfVfoChannel)[rec::kRxFrequency] = 0xB3; },
         "UHF VFO receive frequency: BCD digit 0xB"},
        {"the last scan limit",
         [](RadioDocument& d) { Record(d, kLastScanLimit)[rec::kRxFrequency + 1] = 0x6B; },
         "PS-5H receive frequency: BCD digit 0xB"},
        {"tone index 39", [](RadioDocument& d) { Record(d, 12)[rec::kToneIndex] = 39; },
         "2-02 CTCSS tone: index 39, not 0 to 38"},
        {"tone index 38 is the last tone",
         [](RadioDocument& d) { Record(d, 12)[rec::kToneIndex] = 38; }, ""},
        {"DCS index 104", [](RadioDocument& d) { Record(d, 70)[rec::kDcsIndex] = 104; },
         "7-10 DCS code: index 104, not 0 to 103"},
        {"page code digit 10", [](RadioDocument& d) { Record(d, 1)[rec::kPageCode + 2] = 10; },
         "1-01 page code: digit 10, not 0 to 9"},
        {"alpha code past the set", [](RadioDocument& d) { Record(d, 2)[rec::kAlphaTag + 4] = 86; },
         "1-02 alpha tag: code 0x56 is not in its character set"},
        {"the small z is in the set",
         [](RadioDocument& d) { Record(d, 2)[rec::kAlphaTag + 4] = 85; }, ""},
        {"every tune step, power and paging value is one",
         [](RadioDocument& d) {
             // These fields have no invalid value, so even a step byte of 0xFF and all the bits of
             // 0xCC set must not be reported.
             Record(d, 3)[rec::kTuneStep] = 0xFF;
             Record(d, 3)[rec::kModes] |= 0xCC;
         },
         ""},

        // The bitmaps against the records.
        {"in use without a record", [](RadioDocument& d) { SetChannelInUse(d, 30, true); },
         "3-10 in use: its record is not programmed"},
        {"a masked channel is a radio's", [](RadioDocument& d) { SetChannelInUse(d, 7, false); },
         ""},
        {"skip bit without its copy",
         [](RadioDocument& d) { d.image()[img::kSkipBitmap + 5] |= 0x01; },
         "4-10 skip on scan: the bitmap and the record differ"},
        {"bits past channel 80 are not looked at",
         [](RadioDocument& d) {
             // Channel 80 is bit 0 of byte 10, because 80 / 8 is 10 with nothing left over. The
             // mask 0xFE sets the other seven bits, which belong to no channel, and keeps that of
             // channel 80.
             d.image()[img::kChannelInUseBitmap + 10] |= 0xFE;
             d.image()[img::kSkipBitmap + 10] |= 0xFE;
         },
         ""},

        // Texts and tables outside the records.
        {"CW ID code", [](RadioDocument& d) { d.image()[img::kCwIdText + 1] = 0x9A; },
         "CW ID: code 0x9A is not in its character set"},
        {"CW ID without end mark",
         [](RadioDocument& d) {
             // Code 1 is a valid character, so filling the whole field with it leaves the missing
             // end mark as the only thing to name.
             for (std::size_t i = 0; i < img::kCwIdTextSize; ++i) {
                 d.image()[img::kCwIdText + i] = 1;
             }
         },
         "CW ID: no end mark"},
        {"CW ID byte after the end", [](RadioDocument& d) { d.image()[img::kCwIdText + 8] = 3; },
         "CW ID: byte 0x3 after the end mark"},
        {"autodial digit code",
         [](RadioDocument& d) {
             // Entries are 30 bytes long, so offset 60 starts the third. The 5 is a valid digit
             // and 17 is one past the last code, 16. The end mark comes after it, so the bad code
             // lies in the part that is checked.
             d.image()[img::kAutodial + 60] = 5;
             d.image()[img::kAutodial + 61] = 17;
             d.image()[img::kAutodial + 62] = img::kAutodialEndCode;
         },
         "Autodial 3 number: code 0x11 is not in its character set"},
        {"autodial digits after the end mark are not looked at",
         [](RadioDocument& d) { d.image()[img::kAutodial + 10] = 0x77; }, ""},
        {"autodial without end mark",
         [](RadioDocument& d) {
             // Offset 270 is the tenth entry, which messages call "Anl" instead of a number. The
             // filling is the highest valid digit code, so no character is reported along with the
             // missing mark.
             for (std::size_t i = 0; i < img::kAutodialDigitsSize; ++i) {
                 d.image()[img::kAutodial + 270 + i] = 16;
             }
         },
         "Autodial Anl number: no end mark"},
        {"autodial name", [](RadioDocument& d) { d.image()[img::kAutodial + 25] = 0xC0; },
         "Autodial 1 name: code 0xC0 is not in its character set"},
        {"personal ID digit", [](RadioDocument& d) { d.image()[img::kPersonalId + 3] = 12; },
         "Personal ID: digit 12, not 0 to 9"},
        {"page code memory digit",
         [](RadioDocument& d) { d.image()[img::kPageCodeMemory + 4 * 5 + 1] = 10; },
         "Page code 6: digit 10, not 0 to 9"},
        {"a page code's flag byte is not a digit",
         [](RadioDocument& d) { d.image()[img::kPageCodeMemory] = 0xFF; }, ""},
        {"key assignment", [](RadioDocument& d) { d.image()[img::kKeyAssignments + 3] = 57; },
         "Key P2: menu item 58, not 1 to 57"},
        {"auto power-off", [](RadioDocument& d) { d.image()[img::kAutoPowerOff] = 13; },
         "Auto power-off: 13 hours, not 0 to 12"},
        {"transmit time-out", [](RadioDocument& d) { d.image()[img::kTxTimeout] = 61; },
         "Transmit time-out: 61 minutes, not 0 to 60"},

        // The radio's own bytes.
        {"identity and template bytes",
         [](RadioDocument& d) {
             // The bytes in front of the CW ID are the radio's own and may hold anything. The cast
             // keeps the low eight bits, as the sum can pass 0xFF.
             for (std::size_t i = 0; i < img::kCwIdText; ++i) {
                 d.image()[i] = static_cast<std::uint8_t>(0xF0 + i);
             }
             d.image()[img::kTemplateWord] = 0xEE;
             d.image()[img::kTemplateWord + 1] = 0xEE;
         },
         ""},
        {"the fifth record and the unused tail",
         [](RadioDocument& d) {
             // Both areas are the size of a channel record, and 0xFA has two digits above 9. If
             // either were checked like a channel, the frequency would be reported at once.
             for (std::size_t i = 0; i < img::kChannelRecordSize; ++i) {
                 d.image()[img::kFifthRecord + i] = 0xFA;
                 d.image()[img::kUnusedTail + i] = 0xFA;
             }
         },
         ""},
        {"menu bits past the last item",
         [](RadioDocument& d) { d.image()[img::kMenuInhibit + 7] |= 0xFE; }, ""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each row starts from a new document, so damage cannot carry over to the next one.
        RadioDocument document = WithChannels();
        damage.apply(document);
        const auto found = ImplausibleParts(document);
        // An empty text stands for an empty list, which is not the same as a list holding one
        // empty message.
        if (*damage.named == '\0') {
            EXPECT_EQ(found, std::vector<std::string>{});
        } else {
            // The whole list is compared, so a damage that sets off a second message fails as well
            // as one that is missed.
            EXPECT_EQ(found, std::vector<std::string>{damage.named});
        }
    }
}

} // namespace
} // namespace zelmora
