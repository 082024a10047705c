// The diff in words, a line per family of fields: one change to the second document and the
// line it must give. The changes are made by image offset and bit, not through the image map,
// so a field read from the wrong place or shown in the wrong words fails here.

#include "model/document_diff.h"
#include "tests/model/test_documents.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace zelmora {
namespace {

using Image = std::span<std::uint8_t>;
using Change = std::function<void(Image)>;

Change Flip(std::size_t offset, unsigned bit) {
    return [=](Image image) { image[offset] ^= static_cast<std::uint8_t>(1u << bit); };
}

// Bits `shift` and up of one byte := value; the other bits are kept.
Change SetBits(std::size_t offset, unsigned shift, unsigned width, unsigned value) {
    return [=](Image image) {
        const unsigned mask = ((1u << width) - 1u) << shift;
        image[offset] = static_cast<std::uint8_t>((image[offset] & ~mask) | (value << shift));
    };
}

Change SetBytes(std::size_t offset, std::vector<std::uint8_t> bytes) {
    return [=](Image image) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            image[offset + i] = bytes[i];
        }
    };
}

// Bitmaps of the channels in use (image byte 1908) and of skip on scan (1924): channel n is
// bit n % 8 of byte n / 8.
Change FlipChannelBit(std::size_t bitmap, int channel) {
    return Flip(bitmap + static_cast<std::size_t>(channel / 8), static_cast<unsigned>(channel % 8));
}

TEST(DocumentDiff, NamesEachFamilyOfFieldsInWords) {
    // The new document: seven banks of 10 (last bank index 6), memory 1 and Home in use, the
    // CW ID "YAESU", autodial names "DTMF1" to "DTMF9" and "ANLIZ", F1 on menu item 16, keypad
    // beep and auto repeater shift on, the DTMF delay at 450 ms, menu item 57 inhibited.
    struct Row {
        const char* family;
        Change change;
        const char* line;
    };
    const Row rows[] = {
        {"bank size", SetBytes(161, {20}), "bank 2 size: 10 -> 20"},
        {"last bank", SetBytes(159, {2}), "last bank: 7 -> 3"},
        {"current bank", SetBytes(158, {3}), "current bank: 1 -> 4"},
        {"bank cursor", SetBytes(170, {5}), "bank 3 cursor: 0 -> 5"},
        // The main settings panel.
        {"auto power off", SetBytes(719, {3}), "Auto Power Off (hours): 0 -> 3"},
        {"transmit timeout", SetBytes(720, {10}), "Transmit Timeout (minutes): 0 -> 10"},
        {"keypad beep", Flip(750, 0), "Keypad beep: on -> off"},
        {"auto repeater shift", Flip(750, 1), "Auto repeater shift: on -> off"},
        {"dual watch", Flip(750, 2), "Dual watch: off -> on"},
        {"priority channel scan", Flip(750, 3), "Priority channel scan: off -> on"},
        {"spectrum scope", Flip(750, 4), "Spectrum scope: off -> on"},
        {"sub-display", SetBits(751, 2, 3, 4), "Sub-display: 0 -> 4"},
        {"duplex", SetBits(751, 6, 2, 2), "Duplex: 0 -> 2"},
        {"cross band", Flip(753, 0), "Cross band: off -> on"},
        {"AM/FM", SetBits(753, 1, 2, 1), "AM/FM: 0 -> 1"},
        {"dial lock", Flip(753, 3), "Dial lock: off -> on"},
        {"panel lock", Flip(753, 4), "Panel lock: off -> on"},
        {"PTT lock", Flip(753, 5), "PTT Lock: off -> on"},
        {"scan mode", Flip(753, 6), "Scan Mode: off -> on"},
        // The channel bitmaps, by the channel's label.
        {"in use", FlipChannelBit(1908, 5), "1-05 in use: masked -> in use"},
        {"masked", FlipChannelBit(1908, 1), "1-01 in use: in use -> masked"},
        {"in use, a later byte", FlipChannelBit(1908, 12), "2-02 in use: masked -> in use"},
        {"in use, a scan limit", FlipChannelBit(1908, 80), "PS-5H in use: masked -> in use"},
        {"skip", FlipChannelBit(1924, 12), "2-02 skip on scan: off -> on"},
        {"skip, Home", FlipChannelBit(1924, 0), "Home skip on scan: off -> on"},
        // Autodial entry k at 190 + 30(k-1): digit codes up to 0xFF (16 is "-"), then the name.
        {"autodial number", SetBytes(190, {1, 2, 16, 3, 0xFF}),
         "Autodial Number 1: \"\" -> \"12-3\""},
        {"autodial number, the tenth", SetBytes(460, {9, 0xFF}),
         "Autodial Number 10: \"\" -> \"9\""},
        {"autodial name", SetBytes(215, {10, 11, 12, 13, 14}),
         "Autodial Name 1: \"DTMF1\" -> \"ABCDE\""},
        {"autodial name, the tenth", SetBytes(485, {10, 36, 36, 36, 36}),
         "Autodial Name 10: \"ANLIZ\" -> \"A    \""},
        // The page codes: a flags byte (bit 0 decode) and three digits.
        {"personal ID", SetBytes(495, {4, 5, 6}), "Personal ID (P): 000 -> 456"},
        {"personal ID decode", Flip(494, 0), "Personal ID (P) Decode: off -> on"},
        {"page code", SetBytes(499, {1, 2, 3}), "Page Code 1: 000 -> 123"},
        {"page code decode", Flip(498, 0), "Decode 1: off -> on"},
        {"page code, the sixth", SetBytes(519, {9, 0, 9}), "Page Code 6: 000 -> 909"},
        {"page code decode, the sixth", Flip(518, 0), "Decode 6: off -> on"},
        // The paging options.
        {"CW ID", SetBytes(22, {10, 11, 0xFF, 0, 0, 0}), "CW ID: \"YAESU\" -> \"AB\""},
        {"CW ID active", Flip(752, 5), "CW ID Active: off -> on"},
        {"invert DCS encode", Flip(752, 0), "Invert DCS Encode: off -> on"},
        {"invert DCS decode", Flip(752, 1), "Invert DCS Decode: off -> on"},
        {"DTMF TX delay", SetBits(750, 6, 2, 3), "DTMF TX Delay: 450 ms -> 1 sec"},
        {"ARTS", SetBits(751, 0, 2, 2), "ARTS: Off -> TX Only"},
        {"rings", SetBits(754, 0, 2, 3), "Rings: Off -> 5 Rings"},
        {"ring type", SetBits(754, 2, 2, 1), "Ring Type: Type 1 -> Type 2"},
        {"answer back", SetBits(754, 4, 2, 2), "Answer Back: Off -> Forward"},
        // Menu item n (from 0) is bit n % 8 of byte 710 + n / 8; the keys F1, F2, P1, P2 at
        // 1919 to 1922 hold a menu item's index.
        {"menu item", Flip(710, 0), "menu item 1 SQL TYP: enabled -> inhibited"},
        {"menu item, the last", Flip(717, 0), "menu item 57 DCS DE: inhibited -> enabled"},
        {"key assignment", SetBytes(1919, {0}), "key F1: menu item 16 HOME -> menu item 1 SQL TYP"},
        {"key assignment, the last key", SetBytes(1922, {56}),
         "key P2: menu item 17 BAND S -> menu item 57 DCS DE"},
    };
    const RadioDocument a = testing::NewDocument();
    const DocumentDiffer differ(a);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.family);
        RadioDocument b = a;
        row.change(b.image());
        EXPECT_EQ(differ.diff(b), std::vector<std::string>{row.line});
    }
}

} // namespace
} // namespace zelmora
