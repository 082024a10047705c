/*
 * Builds a complete clone image with factory settings in memory and hands out the same array to
 * every caller. The build starts from zero bytes and passes the image through a series of writers,
 * one for each group of settings. VFO, home, memory and scan limit records all go through one
 * routine that sets what they have in common. The writers rely on the zero start: bits are only
 * set, and fields whose factory value is zero may be left unwritten.
 */
#include "model/default_image.h"

#include "model/alpha_charset.h"
#include "model/channel_numbering.h"
#include "model/image_map.h"
#include "model/memory_channel.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace zelmora {
namespace {

using Image = std::array<std::uint8_t, kImageSize>;

// Gives units of 10 Hz, the unit of the frequency fields: MHz(145) is 14500000. Adding 0.5 before
// the cast rounds to the nearest unit instead of cutting off, which is right for positive values
// only.
constexpr std::int32_t MHz(double megahertz) {
    return static_cast<std::int32_t>(megahertz * 100000 + 0.5);
}

// Shifts are in the same 10 Hz units as the frequencies, so 60000 is 600 kHz.
constexpr std::int32_t kShift600kHz = 60000;
constexpr std::int32_t kShift5MHz = 500000;

// Tune step indexes.
constexpr int kStep5kHz = 0;
constexpr int kStep12_5kHz = 2;
constexpr int kStep20kHz = 4;
constexpr int kStep25kHz = 5;

// Radio-specific bytes a write may replace from a template, and the factory text after them.
constexpr std::array<std::uint8_t, 4> kRadioBytes{0x30, 0x00, 0x00, 0x0A};
constexpr std::array<std::uint8_t, 2> kRadioWord{0x01, 0x00};
constexpr std::string_view kFactoryText = "CLONE IMAGE V1.0";

// The returned object refers to the bytes of the image, so its setters change the image directly
// and it must not outlive the image.
MemoryChannel RecordAt(Image& image, std::size_t offset) {
    return MemoryChannel(std::span(image).subspan(offset).first<kChannelRecordSize>());
}

// Writes a record with the factory settings shared by every record.
void WriteRecord(Image& image, std::size_t offset, std::int32_t rx, std::int32_t shift, int step,
                 bool programmed, std::string_view tag) {
    const MemoryChannel record = RecordAt(image, offset);
    record.setRxFrequency(rx);
    record.setShiftOrTx(shift);
    record.setOffsetDirection(kOffsetSimplex);
    // This flag is part of the record and separate from the in-use bitmap, which the caller has to
    // set to match.
    record.setProgrammed(programmed);
    record.setToneIndex(kDefaultToneIndex);
    record.setDcsIndex(0);
    record.setPageCode({0, 0, 0});
    record.setPower(0);
    record.setPagingMode(0);
    record.setToneMode(kToneNone);
    record.setBaud9600Off(true);
    record.bytes()[rec::kUninterpreted] = 1;
    record.setTuneStep(step);
    // The edit dialog keeps rxref and txref set exactly for the 12.5 kHz step.
    record.setRxref(step == kStep12_5kHz);
    record.setTxref(step == kStep12_5kHz);
    record.setAlphaTag(tag);
}

// Only called for channels that have a record.
std::size_t ChannelOffset(int channel) {
    return *ChannelRecordOffset(channel);
}

// Bits count from the lowest bit of the first byte: bit 65 is mask 0x02 in byte 8. The other bits
// of the byte are kept, and a bit already set stays set.
void SetBit(Image& image, std::size_t bitmap, std::size_t bit) {
    image[bitmap + bit / 8] =
        static_cast<std::uint8_t>(image[bitmap + bit / 8] | (1u << (bit % 8)));
}

void WriteRadioSpecificBytes(Image& image) {
    std::copy(kRadioBytes.begin(), kRadioBytes.end(), image.begin() + img::kTemplateBytes);
    std::copy(kRadioWord.begin(), kRadioWord.end(), image.begin() + img::kTemplateWord);
    // The length of the string view leaves out the literal's closing zero, so exactly the 16
    // characters are written.
    std::copy(kFactoryText.begin(), kFactoryText.end(), image.begin() + img::kFactoryText);
}

void WriteVfosAndHome(Image& image) {
    WriteRecord(image, img::kVhfVfoRecord, MHz(145), kShift600kHz, kStep5kHz, true, " VHF ");
    WriteRecord(image, img::kUhfVfoRecord, MHz(433), kShift5MHz, kStep25kHz, true, " UHF ");
    // The 800 MHz records have no repeater shift and use the 12.5 kHz step, which also turns on
    // rxref and txref in WriteRecord.
    WriteRecord(image, img::k800VfoRecord, MHz(800), 0, kStep12_5kHz, true, " 800M");
    WriteRecord(image, img::kSubVfoRecord, MHz(433), kShift5MHz, kStep25kHz, true, " UHF ");
    WriteRecord(image, img::kFifthRecord, MHz(145), 0, kStep20kHz, true, " VHF ");
    WriteRecord(image, img::kHomeRecord, MHz(145), kShift600kHz, kStep5kHz, true, "HOME ");
}

void WriteMemoriesAndScanLimits(Image& image) {
    // This loop also runs over the scan limits and gives them plain 145 MHz records, which the
    // loop further down replaces, so the order of the two matters. Only memory 1 is marked as
    // programmed.
    for (int channel = kFirstMemory; channel <= kLastScanLimit; ++channel) {
        char tag[16];
        std::snprintf(tag, sizeof tag, " CH%2d", channel);
        WriteRecord(image, ChannelOffset(channel), MHz(145), kShift600kHz, kStep5kHz, channel == 1,
                    tag);
    }
    struct ScanLimit {
        std::string_view tag;
        std::int32_t rx;
        std::int32_t shift;
        int step;
    };
    // Lower and upper limits alternate, and the position in the list decides the channel: entry 0
    // goes to kFirstScanLimit, entry 5 to kFirstScanLimit + 5. A change in the number of entries
    // must be carried over to the loop that sets the in-use bits.
    constexpr std::array<ScanLimit, 6> kScanLimits{{
        {"PMS1L", MHz(144), kShift600kHz, kStep5kHz},
        {"PMS1U", MHz(148), kShift600kHz, kStep5kHz},
        {"PMS2L", MHz(430), kShift5MHz, kStep25kHz},
        {"PMS2U", MHz(450), kShift5MHz, kStep25kHz},
        {"PMS3L", MHz(800), 0, kStep12_5kHz},
        {"PMS3U", MHz(900), 0, kStep12_5kHz},
    }};
    for (std::size_t i = 0; i < kScanLimits.size(); ++i) {
        const auto& limit = kScanLimits[i];
        WriteRecord(image, ChannelOffset(kFirstScanLimit + static_cast<int>(i)), limit.rx,
                    limit.shift, limit.step, true, limit.tag);
    }
    SetBit(image, img::kChannelInUseBitmap, 0);
    // Channel n has bit n, with no offset, so this is memory 1, the one memory written as
    // programmed above. Bit 0, set just before, lies below the first memory.
    SetBit(image, img::kChannelInUseBitmap, 1);
    // The six scan limits just written.
    for (int channel = kFirstScanLimit; channel < kFirstScanLimit + 6; ++channel) {
        SetBit(image, img::kChannelInUseBitmap, static_cast<std::size_t>(channel));
    }
}

void WriteBanks(Image& image) {
    image[img::kCurrentBank] = 0;
    // Banks are numbered from 0, so the last one is the count less one.
    image[img::kLastBank] = img::kBankCount - 1;
    std::fill_n(image.begin() + img::kBankSize, img::kBankCount, std::uint8_t{10});
    std::fill_n(image.begin() + img::kBankCursor, img::kBankCount, std::uint8_t{0});
}

void WriteAutodial(Image& image) {
    for (std::size_t k = 0; k < img::kAutodialCount; ++k) {
        const auto entry = std::span(image).subspan(img::kAutodial + img::kAutodialEntrySize * k,
                                                    img::kAutodialEntrySize);
        // The end code in the first digit place leaves the number empty.
        entry[img::kAutodialDigits] = img::kAutodialEndCode;
        char name[16];
        std::snprintf(name, sizeof name, "DTMF%zu", k + 1);
        // Names count from 1 while k counts from 0: the first entry is "DTMF1", and the last one
        // gets "ANLIZ" in place of its number.
        AlphaEncodeFixed(entry.subspan(img::kAutodialName, img::kAutodialNameSize),
                         k + 1 == img::kAutodialCount ? "ANLIZ" : name);
    }
}

void WriteMenuAndKeys(Image& image) {
    // "KEY PS", "DCS EN" and "DCS DE" (items 55 to 57) come inhibited.
    for (std::size_t item = 54; item <= 56; ++item) {
        SetBit(image, img::kMenuInhibit, item);
    }
    // F1 "HOME", F2 "REV", P1 "TX PWR", P2 "BAND S" (0-based item numbers).
    constexpr std::array<std::uint8_t, img::kKeyCount> kKeys{15, 5, 13, 16};
    std::copy(kKeys.begin(), kKeys.end(), image.begin() + img::kKeyAssignments);
}

void WritePanelSettings(Image& image) {
    image[img::kAutoPowerOff] = 0;
    image[img::kTxTimeout] = 0;
    // Keypad beep and auto repeater shift on, DTMF delay 450 ms.
    image[img::kSettings750] = 0x63;
    image[img::kSettings751] = 0;
    image[img::kSettings752] = 0;
    image[img::kSettings753] = 0;
    image[img::kSettings754] = 0x40;
}

// The writers fill separate parts of the image. Within the records the order is fixed inside
// WriteMemoriesAndScanLimits, which must finish its general loop before the scan limits.
Image BuildDefaultImage() {
    Image image{};
    WriteRadioSpecificBytes(image);
    AlphaEncodeTerminated(std::span(image).subspan(img::kCwIdText, img::kCwIdTextSize), "YAESU");
    WriteVfosAndHome(image);
    WriteBanks(image);
    WriteAutodial(image);
    // Personal ID and page codes: 0 0 0, no decode flag (zero bytes).
    WriteMenuAndKeys(image);
    WritePanelSettings(image);
    WriteMemoriesAndScanLimits(image);
    std::fill_n(image.begin() + img::kUnusedTail, img::kUnusedTailSize, std::uint8_t{0xFF});
    return image;
}

} // namespace

const std::array<std::uint8_t, kImageSize>& DefaultCloneImage() {
    // Built on the first call and kept until the program ends; C++ guarantees that this happens
    // once even when threads call at the same time. The array is const, so a caller that wants to
    // change an image needs its own copy.
    static const Image image = BuildDefaultImage();
    return image;
}

} // namespace zelmora
