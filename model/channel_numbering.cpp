/*
 * Translates channel numbers into places in the radio image: a record for each valid channel and,
 * for Home, memories and scan limits, one bit in each of two bitmaps. ChannelRecordOffset is the
 * base on which the record spans, the typed views and the alpha tag functions rest. The spans
 * point into the image, so a write through them changes the document itself. The skip state is
 * held twice, in a bitmap and in the record, and has to be changed through SetChannelSkipped to
 * keep both equal.
 */
#include "model/channel_numbering.h"

#include "model/bank_table.h"
#include "model/image_map.h"

#include <cstdio>

namespace zelmora {
namespace {

bool HasBit(int channel) {
    // The VFOs have records but no bits. Their negative numbers would turn into huge offsets when
    // cast to std::size_t, so both bitmap helpers test this first.
    return channel >= kHomeChannel && channel <= kLastScanLimit;
}

bool BitmapBit(const RadioDocument& document, std::size_t bitmap, int channel) {
    if (!HasBit(channel)) {
        return false;
    }
    const auto n = static_cast<std::size_t>(channel);
    // Bits count from the lowest of each byte: channel 13 is bit 5 of byte 1.
    return (document.image()[bitmap + n / 8] >> (n % 8)) & 1;
}

void SetBitmapBit(RadioDocument& document, std::size_t bitmap, int channel, bool on) {
    if (!HasBit(channel)) {
        return;
    }
    const auto n = static_cast<std::size_t>(channel);
    auto& byte = document.image()[bitmap + n / 8];
    const auto mask = static_cast<std::uint8_t>(1u << (n % 8));
    // Only this channel's bit changes; the seven neighbours in the byte keep their state. Channel
    // 10 has mask 0x04 in byte 1.
    byte = static_cast<std::uint8_t>(on ? byte | mask : byte & ~mask);
}

} // namespace

std::optional<std::size_t> ChannelRecordOffset(int channel) {
    // The VFO records have offsets of their own, so they are picked out before the range test,
    // which would refuse negative numbers.
    switch (channel) {
    case kVhfVfoChannel:
        return img::kVhfVfoRecord;
    case kUhfVfoChannel:
        return img::kUhfVfoRecord;
    case k800VfoChannel:
        return img::k800VfoRecord;
    case kSubVfoChannel:
        return img::kSubVfoRecord;
    default:
        break;
    }
    if (channel < kHomeChannel || channel > kLastScanLimit) {
        return std::nullopt;
    }
    // The table begins with Home as entry 0, so the channel number is the index without
    // subtracting 1: memory 3 starts three record sizes in.
    return img::kChannelTable + kChannelRecordSize * static_cast<std::size_t>(channel);
}

std::optional<std::span<std::uint8_t, kChannelRecordSize>> ChannelRecord(RadioDocument& document,
                                                                         int channel) {
    const auto offset = ChannelRecordOffset(channel);
    if (!offset) {
        return std::nullopt;
    }
    // The image must reach to the end of the record, as neither subspan nor first checks that
    // here.
    return document.image().subspan(*offset).first<kChannelRecordSize>();
}

std::optional<std::span<const std::uint8_t, kChannelRecordSize>>
ChannelRecord(const RadioDocument& document, int channel) {
    const auto offset = ChannelRecordOffset(channel);
    if (!offset) {
        return std::nullopt;
    }
    return document.image().subspan(*offset).first<kChannelRecordSize>();
}

std::optional<MemoryChannel> ChannelAt(RadioDocument& document, int channel) {
    const auto record = ChannelRecord(document, channel);
    if (!record) {
        return std::nullopt;
    }
    return MemoryChannel(*record);
}

std::optional<ConstMemoryChannel> ChannelAt(const RadioDocument& document, int channel) {
    const auto record = ChannelRecord(document, channel);
    if (!record) {
        return std::nullopt;
    }
    return ConstMemoryChannel(*record);
}

std::string ChannelLabel(const RadioDocument& document, int channel) {
    char buffer[32];
    if (IsMemory(channel)) {
        // Banks count from 0 and are shown from 1, while the position is printed as it comes: bank
        // 0, position 1 gives "1-01".
        const auto where = BankPositionOf(document, channel);
        std::snprintf(buffer, sizeof buffer, "%d-%02d", where.bank + 1, where.position);
        return buffer;
    }
    if (channel >= kFirstScanLimit && channel <= kLastScanLimit) {
        // Limits come in pairs with the odd number as the lower one: 71 gives "PS-1L"; for 74, 3 /
        // 2 + 1 is 2 and the number is even, so "PS-2H".
        std::snprintf(buffer, sizeof buffer, "PS-%d%c", (channel - kFirstScanLimit) / 2 + 1,
                      channel % 2 == 1 ? 'L' : 'H');
        return buffer;
    }
    switch (channel) {
    case kHomeChannel:
        return "Home";
    case kVhfVfoChannel:
        return "VHF VFO";
    case kUhfVfoChannel:
        return "UHF VFO";
    case k800VfoChannel:
        return "800 VFO";
    case kSubVfoChannel:
        return "Sub VFO";
    default:
        return {};
    }
}

std::optional<int> ChannelSlot(int channel) {
    if (!IsMemory(channel)) {
        return std::nullopt;
    }
    return channel - 1;
}

bool IsChannelInUse(const RadioDocument& document, int channel) {
    return BitmapBit(document, img::kChannelInUseBitmap, channel);
}

bool IsChannelSkipped(const RadioDocument& document, int channel) {
    return BitmapBit(document, img::kSkipBitmap, channel);
}

void SetChannelInUse(RadioDocument& document, int channel, bool on) {
    SetBitmapBit(document, img::kChannelInUseBitmap, channel, on);
}

void SetChannelSkipped(RadioDocument& document, int channel, bool on) {
    // Returning early keeps a VFO, which has a record but no bit, from getting a skip copy alone.
    // It also makes the dereference below valid, as each channel with a bit has a record.
    if (!HasBit(channel)) {
        return;
    }
    SetBitmapBit(document, img::kSkipBitmap, channel, on);
    ChannelAt(document, channel)->setSkipCopy(on);
}

bool IsBlankChannel(const RadioDocument& document, int channel) {
    // Home is left out although it has both a bit and a record, so it never counts as blank.
    if (channel < kFirstMemory || channel > kLastScanLimit) {
        return false;
    }
    // A masked channel that is still programmed is not blank: its record holds data.
    return !IsChannelInUse(document, channel) && !ChannelAt(document, channel)->programmed();
}

std::string GetAlphaTag(const RadioDocument& document, int channel) {
    const auto record = ChannelAt(document, channel);
    return record ? record->alphaTag() : std::string();
}

void SetAlphaTag(RadioDocument& document, int channel, std::string_view text) {
    // A number without a record is ignored silently, and the caller gets no sign of it.
    if (const auto record = ChannelAt(document, channel)) {
        record->setAlphaTag(text);
    }
}

} // namespace zelmora
