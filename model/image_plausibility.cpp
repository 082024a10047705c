#include "model/image_plausibility.h"

#include "model/bank_allocation.h"
#include "model/channel_numbering.h"
#include "model/image_map.h"

#include <cstdio>
#include <numeric>
#include <span>

namespace zelmora {

namespace {

bool HoldsOnlyDecimalDigits(std::span<const std::uint8_t> bcd) {
    for (const std::uint8_t byte : bcd) {
        if ((byte >> 4) > 9 || (byte & 0x0F) > 9) {
            return false;
        }
    }
    return true;
}

std::string HexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%s%02X", text.empty() ? "" : " ", byte);
        text += hex;
    }
    return text;
}

void CheckFrequency(std::vector<std::string>& found, const RadioDocument& document, int channel,
                    std::span<const std::uint8_t> field, const char* which) {
    if (HoldsOnlyDecimalDigits(field)) {
        return;
    }
    found.push_back("Channel " + ChannelLabel(document, channel) + ": the " + which +
                    " frequency (" + HexBytes(field) + ") is not a decimal number.");
}

} // namespace

std::vector<std::string> ImplausibleParts(const RadioDocument& document) {
    std::vector<std::string> found;
    const ConstCloneImage image = document.image();

    const auto sizes = image.subspan(img::kBankSize, img::kBankCount);
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    if (total != kAllocatedMemories) {
        found.push_back("Bank sizes add up to " + std::to_string(total) + ", not " +
                        std::to_string(kAllocatedMemories) + ".");
    }
    if (image[img::kLastBank] >= img::kBankCount) {
        found.push_back("The last bank in use is " + std::to_string(image[img::kLastBank]) +
                        ", not 0 to 6.");
    }

    for (int channel = kHomeChannel; channel <= kLastScanLimit; ++channel) {
        const auto record = ChannelAt(document, channel);
        if (!record || !record->programmed()) {
            continue;
        }
        const auto bytes = *ChannelRecord(document, channel);
        CheckFrequency(found, document, channel, bytes.subspan(rec::kRxFrequency, 4), "receive");
        if (record->offsetDirection() == kOffsetSeparateTx) {
            CheckFrequency(found, document, channel, bytes.subspan(rec::kShiftOrTx, 4), "transmit");
        }
    }
    return found;
}

} // namespace zelmora
