/*
 * Reads a document's clone image and describes the values that break the rules of their fields,
 * changing nothing in the document. ImplausibleParts hands one Findings object to a fixed series
 * of checks, which sets the order of the resulting list, and moves the list out at the end. The
 * checks cut fields out of the image by the offsets of the image map and pass most of them to the
 * range tests in Findings. An empty list means that no check found anything.
 */
#include "model/image_plausibility.h"

#include "model/alpha_charset.h"
#include "model/bank_allocation.h"
#include "model/channel_numbering.h"
#include "model/image_map.h"
#include "model/memory_channel.h"
#include "model/radio_menu.h"
#include "model/tone_tables.h"

#include <cstdio>
#include <numeric>
#include <span>

namespace zelmora {

namespace {

constexpr std::uint8_t kLastAlphaCode = static_cast<std::uint8_t>(AlphaCharset.size() - 1);
// The dash is the highest code a number may hold. The end code 0xFF lies above it, so the digits
// must be cut at the end code before this limit is applied.
constexpr std::uint8_t kLastAutodialCode = img::kAutodialDashCode;
constexpr int kMaxPowerOffHours = 12;
constexpr int kMaxTimeoutMinutes = 60;

// Eight characters are enough because the callers pass a byte or a half byte; a longer value would
// be cut short by snprintf.
std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string Range(int first, int last) {
    return std::to_string(first) + " to " + std::to_string(last);
}

// Gathers the texts in the order they are added. Each field test stops at its first bad element,
// so a field full of garbage gives one line instead of many. Since take moves the list out, it
// belongs after the last check.
class Findings {
public:
    void add(std::string text) { found_.push_back(std::move(text)); }
    std::vector<std::string> take() { return std::move(found_); }

    // The first digit that is not 0 to 9, if any.
    void bcd(const std::string& what, std::span<const std::uint8_t> field) {
        for (const std::uint8_t byte : field) {
            // The high half comes first, so 0x1A passes with 1 and is then reported for 0xA. The
            // return leaves both loops, where a break would leave just the inner one.
            for (const unsigned digit : {unsigned(byte >> 4), unsigned(byte & 0x0F)}) {
                if (digit > 9) {
                    add(what + ": BCD digit " + Hex(digit));
                    return;
                }
            }
        }
    }

    // Here last is the highest valid index, not the table size, which is why callers subtract 1.
    void index(const std::string& what, int value, int last) {
        if (value > last) {
            add(what + ": index " + std::to_string(value) + ", not " + Range(0, last));
        }
    }

    void digits(const std::string& what, std::span<const std::uint8_t> field) {
        for (const std::uint8_t digit : field) {
            if (digit > 9) {
                add(what + ": digit " + std::to_string(digit) + ", not 0 to 9");
                return;
            }
        }
    }

    void codes(const std::string& what, std::span<const std::uint8_t> field, std::uint8_t last) {
        for (const std::uint8_t code : field) {
            if (code > last) {
                add(what + ": code " + Hex(code) + " is not in its character set");
                return;
            }
        }
    }

private:
    std::vector<std::string> found_;
};

void CheckBanks(Findings& f, ConstCloneImage image) {
    const auto sizes = image.subspan(img::kBankSize, img::kBankCount);
    // The starting value 0 makes the sum an int, so it does not wrap at 256 as a sum of bytes
    // would.
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    if (total != kAllocatedMemories) {
        f.add("Bank sizes add up to " + std::to_string(total) + ", not " +
              std::to_string(kAllocatedMemories) + ".");
    }
    const int last = image[img::kLastBank];
    if (last >= static_cast<int>(img::kBankCount)) {
        f.add("The last bank in use is " + std::to_string(last) + ", not 0 to 6.");
    }
    if (image[img::kCurrentBank] >= img::kBankCount) {
        f.add("The current bank is " + std::to_string(image[img::kCurrentBank]) + ", not 0 to 6.");
    }
    // Both limits are needed: banks after the last one in use are not looked at, and a bad last
    // bank such as 255 must not lead past the seven sizes.
    for (std::size_t bank = 0; bank < img::kBankCount && static_cast<int>(bank) <= last; ++bank) {
        const int cursor = image[img::kBankCursor + bank];
        // Cursors count from 0, so 12 in a bank of 12 is reported as position 13. Cursor 0 is
        // accepted even when the bank is empty.
        if (cursor > 0 && cursor >= sizes[bank]) {
            f.add("Bank " + std::to_string(bank + 1) + " cursor: position " +
                  std::to_string(cursor + 1) + " of a bank of " + std::to_string(sizes[bank]));
        }
    }
}

void CheckRecord(Findings& f, const std::string& label, ConstMemoryChannel record) {
    const auto bytes = record.bytes();
    f.bcd(label + " receive frequency", bytes.subspan(rec::kRxFrequency, 4));
    // The same four bytes hold a shift or a separate transmit frequency; the direction changes
    // only the name in the message, as both are BCD.
    f.bcd(label + (record.offsetDirection() == kOffsetSeparateTx ? " transmit frequency"
                                                                 : " repeater shift"),
          bytes.subspan(rec::kShiftOrTx, 4));
    f.index(label + " CTCSS tone", record.toneIndex(), static_cast<int>(CtcssToneTable.size()) - 1);
    f.index(label + " DCS code", record.dcsIndex(), static_cast<int>(DcsCodeTable.size()) - 1);
    f.digits(label + " page code", bytes.subspan(rec::kPageCode, rec::kPageCodeSize));
    f.codes(label + " alpha tag", record.alphaTagCodes(), kLastAlphaCode);
}

void CheckChannels(Findings& f, const RadioDocument& document) {
    for (int channel = kSubVfoChannel; channel <= kLastScanLimit; ++channel) {
        const auto record = ChannelAt(document, channel);
        // Numbers in this range that have no record are passed over.
        if (!record) {
            continue;
        }
        const std::string label = ChannelLabel(document, channel);
        CheckRecord(f, label, *record);
        if (channel < kHomeChannel) {
            continue; // the VFOs have no bitmap bits
        }
        // Checked one way only: a programmed record whose channel is not in use is no finding.
        if (IsChannelInUse(document, channel) && !record->programmed()) {
            f.add(label + " in use: its record is not programmed");
        }
        // The skip flag is stored twice, in the bitmap and in the record, and the two must agree.
        if (IsChannelSkipped(document, channel) != record->skipCopy()) {
            f.add(label + " skip on scan: the bitmap and the record differ");
        }
    }
}

void CheckCwId(Findings& f, ConstCloneImage image) {
    const auto field = image.subspan(img::kCwIdText, img::kCwIdTextSize);
    std::size_t end = 0;
    while (end < field.size() && field[end] != kAlphaEndMark) {
        ++end;
    }
    // Without a mark the search ends at 9, the field size. A mark at index 8 is still valid and
    // follows a full text of 8 codes.
    if (end > img::kCwIdMaxLength) {
        f.add("CW ID: no end mark");
        return;
    }
    f.codes("CW ID", field.first(end), kLastAlphaCode);
    // The rest of the field must be zero: with the mark at index 3, bytes 4 to 8 are tested.
    for (std::size_t i = end + 1; i < field.size(); ++i) {
        if (field[i] != 0) {
            f.add("CW ID: byte " + Hex(field[i]) + " after the end mark");
            return;
        }
    }
}

// A number needs its end mark within 25 bytes, which leaves room for 24 digits. What follows the
// mark is not tested. The name has no such mark here, so its five codes are all checked, even when
// the number has already failed.
void CheckAutodial(Findings& f, ConstCloneImage image) {
    for (std::size_t k = 0; k < img::kAutodialCount; ++k) {
        const std::size_t entry = img::kAutodial + k * img::kAutodialEntrySize;
        const std::string label =
            "Autodial " +
            (k + 1 == img::kAutodialCount ? std::string("Anl") : std::to_string(k + 1));
        const auto digits = image.subspan(entry + img::kAutodialDigits, img::kAutodialDigitsSize);
        std::size_t end = 0;
        while (end < digits.size() && digits[end] != img::kAutodialEndCode) {
            ++end;
        }
        if (end == digits.size()) {
            f.add(label + " number: no end mark");
        } else {
            f.codes(label + " number", digits.first(end), kLastAutodialCode);
        }
        f.codes(label + " name", image.subspan(entry + img::kAutodialName, img::kAutodialNameSize),
                kLastAlphaCode);
    }
}

void CheckPageCodes(Findings& f, ConstCloneImage image) {
    // Adding 1 steps over the flags byte, which is no digit. For the second memory the digits are
    // bytes 503 to 505.
    f.digits("Personal ID", image.subspan(img::kPersonalId + 1, 3));
    for (std::size_t k = 0; k < img::kPageCodeCount; ++k) {
        f.digits("Page code " + std::to_string(k + 1),
                 image.subspan(img::kPageCodeMemory + k * img::kPageCodeEntrySize + 1, 3));
    }
}

void CheckSettings(Findings& f, ConstCloneImage image) {
    for (std::size_t key = 0; key < img::kKeyCount; ++key) {
        const int item = image[img::kKeyAssignments + key];
        if (item >= kRadioMenuItemCount) {
            // The image counts menu items from 0 and the message counts from 1, hence the added 1.
            // The key names must stand in the order of the bytes: F1, F2, P1, P2.
            f.add("Key " + std::string(kProgrammableKeyNames[key]) + ": menu item " +
                  std::to_string(item + 1) + ", not " + Range(1, kRadioMenuItemCount));
        }
    }
    // Zero means off and passes here, as it does for the time-out below.
    if (image[img::kAutoPowerOff] > kMaxPowerOffHours) {
        f.add("Auto power-off: " + std::to_string(image[img::kAutoPowerOff]) + " hours, not " +
              Range(0, kMaxPowerOffHours));
    }
    if (image[img::kTxTimeout] > kMaxTimeoutMinutes) {
        f.add("Transmit time-out: " + std::to_string(image[img::kTxTimeout]) + " minutes, not " +
              Range(0, kMaxTimeoutMinutes));
    }
}

} // namespace

std::vector<std::string> ImplausibleParts(const RadioDocument& document) {
    Findings found;
    const ConstCloneImage image = document.image();
    CheckBanks(found, image);
    CheckChannels(found, document);
    CheckCwId(found, image);
    CheckAutodial(found, image);
    CheckPageCodes(found, image);
    CheckSettings(found, image);
    return found.take();
}

} // namespace zelmora
