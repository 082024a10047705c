/*
 * Clears, swaps and copies channels inside one radio document. The state of a channel is spread
 * over its record, an in-use bit, a skip state and, for a memory, a name and a comment entry, and
 * the functions here change these together so that they keep describing the same channel. A number
 * that has no record, or that may not be cleared, makes them return before anything is written.
 */
#include "model/channel_operations.h"

#include "model/channel_numbering.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <cstdio>

namespace zelmora {

namespace {

// The blank record that clearing writes: all zero but for these fields. The shift is 6 kHz in
// the BCD digits (bytes 00 00 06 00), not 600 kHz, as the radio's own blank record has it.
constexpr std::int32_t kBlankRxFrequency = 14500000; // 145.000 MHz
constexpr std::int32_t kBlankShift = 600;
constexpr std::uint8_t kBlankUninterpreted = 0x01;

} // namespace

bool CanClearChannel(int channel) {
    return channel >= 2 && channel <= kLastMemory;
}

void ClearChannel(RadioDocument& document, int channel) {
    if (!CanClearChannel(channel)) {
        return;
    }
    const auto record = *ChannelRecord(document, channel);
    // Fields that no setter below touches, such as the programmed flag, get their blank value from
    // this fill, so it has to come before the setters.
    std::fill(record.begin(), record.end(), std::uint8_t{0});
    const MemoryChannel view(record);
    view.setRxFrequency(kBlankRxFrequency);
    view.setShiftOrTx(kBlankShift);
    view.setBaud9600Off(true);
    record[rec::kUninterpreted] = kBlankUninterpreted;
    view.setToneIndex(kDefaultToneIndex);
    char tag[16];
    // The number is padded to two places, so the tag has five characters for every clearable
    // channel: " CH 2" for 2 and " CH70" for 70.
    std::snprintf(tag, sizeof tag, " CH%2d", channel);
    view.setAlphaTag(tag);

    SetChannelInUse(document, channel, false);
    SetChannelSkipped(document, channel, false);
    const int slot = *ChannelSlot(channel);
    // Only the first byte is zeroed, which ends the text there; the bytes after it keep their old
    // content.
    document.channelNameEntry(slot)[0] = 0;
    document.channelCommentEntry(slot)[0] = 0;
}

void SwapChannels(RadioDocument& document, int a, int b) {
    const auto recordA = ChannelRecord(document, a);
    const auto recordB = ChannelRecord(document, b);
    // Two equal numbers would give the same range twice, which std::swap_ranges does not allow.
    if (!recordA || !recordB || a == b) {
        return;
    }
    // All four states are read before the first is written: otherwise b would get back the value
    // that a has just taken from it.
    const bool inUseA = IsChannelInUse(document, a);
    const bool inUseB = IsChannelInUse(document, b);
    const bool skippedA = IsChannelSkipped(document, a);
    const bool skippedB = IsChannelSkipped(document, b);
    std::swap_ranges(recordA->begin(), recordA->end(), recordB->begin());
    SetChannelInUse(document, a, inUseB);
    SetChannelInUse(document, b, inUseA);
    SetChannelSkipped(document, a, skippedB);
    SetChannelSkipped(document, b, skippedA);
    // When a memory is exchanged with a scan limit, the name and comment stay with the memory's
    // number although its record has moved away.
    if (IsMemory(a) && IsMemory(b)) {
        const auto nameA = document.channelNameEntry(*ChannelSlot(a));
        const auto nameB = document.channelNameEntry(*ChannelSlot(b));
        std::swap_ranges(nameA.begin(), nameA.end(), nameB.begin());
        const auto commentA = document.channelCommentEntry(*ChannelSlot(a));
        const auto commentB = document.channelCommentEntry(*ChannelSlot(b));
        std::swap_ranges(commentA.begin(), commentA.end(), commentB.begin());
    }
}

void CopyChannel(RadioDocument& document, int destination, int source) {
    const auto to = ChannelRecord(document, destination);
    const auto from = ChannelRecord(document, source);
    if (!to || !from || destination == source) {
        return;
    }
    std::copy(from->begin(), from->end(), to->begin());
    SetChannelInUse(document, destination, IsChannelInUse(document, source));
    SetChannelSkipped(document, destination, IsChannelSkipped(document, source));
    if (IsMemory(destination) && IsMemory(source)) {
        const auto nameFrom = document.channelNameEntry(*ChannelSlot(source));
        std::copy(nameFrom.begin(), nameFrom.end(),
                  document.channelNameEntry(*ChannelSlot(destination)).begin());
        const auto commentFrom = document.channelCommentEntry(*ChannelSlot(source));
        std::copy(commentFrom.begin(), commentFrom.end(),
                  document.channelCommentEntry(*ChannelSlot(destination)).begin());
    }
}

} // namespace zelmora
