#pragma once
// Channel numbers and where each channel lives in the document.
//
//   -1 VHF VFO, -2 UHF VFO, -3 800 VFO, -4 Sub VFO, 0 Home,
//   1 to 70 memory channels (slot n-1 of the name and comment arrays),
//   71 to 80 scan limits PS-1L, PS-1H ... PS-5L, PS-5H.
//
// The channel-in-use and skip-on-scan bitmaps have one bit for each channel 0 to 80; for any
// other number reading gives false and writing does nothing.

#include "model/memory_channel.h"
#include "model/radio_document.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelmora {

inline constexpr int kVhfVfoChannel = -1;
inline constexpr int kUhfVfoChannel = -2;
inline constexpr int k800VfoChannel = -3;
inline constexpr int kSubVfoChannel = -4;
inline constexpr int kHomeChannel = 0;
inline constexpr int kFirstMemory = 1;
inline constexpr int kLastMemory = 70;
inline constexpr int kFirstScanLimit = 71;
inline constexpr int kLastScanLimit = 80;

constexpr bool IsMemory(int channel) {
    return channel >= kFirstMemory && channel <= kLastMemory;
}

// The image offset of the channel's record; none outside -4 to 80.
std::optional<std::size_t> ChannelRecordOffset(int channel);

std::optional<std::span<std::uint8_t, kChannelRecordSize>> ChannelRecord(RadioDocument& document,
                                                                         int channel);
std::optional<std::span<const std::uint8_t, kChannelRecordSize>>
ChannelRecord(const RadioDocument& document, int channel);

// The record as a typed view.
std::optional<MemoryChannel> ChannelAt(RadioDocument& document, int channel);
std::optional<ConstMemoryChannel> ChannelAt(const RadioDocument& document, int channel);

// "1-01" ... by the bank table for memories, "PS-1L" ... for scan limits, "Home", "VHF VFO",
// "UHF VFO", "800 VFO", "Sub VFO"; empty for any other number.
std::string ChannelLabel(const RadioDocument& document, int channel);

// 0 to 69 for memories 1 to 70; none otherwise.
std::optional<int> ChannelSlot(int channel);

bool IsChannelInUse(const RadioDocument& document, int channel);
bool IsChannelSkipped(const RadioDocument& document, int channel);
// The in-use bitmap only.
void SetChannelInUse(RadioDocument& document, int channel, bool on);
// The skip bitmap and the record's skip copy together.
void SetChannelSkipped(RadioDocument& document, int channel, bool on);

// A channel 1 to 80 whose in-use bit and programmed bit are both clear.
bool IsBlankChannel(const RadioDocument& document, int channel);

// The record's alpha tag (5 characters), or the empty text for a number without a record.
std::string GetAlphaTag(const RadioDocument& document, int channel);
void SetAlphaTag(RadioDocument& document, int channel, std::string_view text);

} // namespace zelmora
