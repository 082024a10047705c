#pragma once
// The radio-independent channel summaries of a radio data file, one of 12 bytes for each
// memory 1 to 70 at document offset 180 + 12(n-1):
//
//   offset  width  content
//        0      1  flags: bit 0 in use, bit 1 CTCSS encode, bit 2 CTCSS decode, bit 3 skip,
//                  bits 4-5 offset: 0 simplex, 1 minus, 2 plus, 3 separate transmit frequency
//        1      1  0
//        2    s32  receive frequency, units of 10 Hz
//        6    s32  transmit frequency, units of 10 Hz
//       10    u16  CTCSS tone in tenths of a hertz (1000 when the record's index is unknown)
//
// A channel not in use has twelve zero bytes. Readers of other radio models use them.

#include "model/radio_document.h"

#include <cstdint>

namespace zelmora {

namespace sum {
inline constexpr std::size_t kFlags = 0;
inline constexpr std::size_t kRxFrequency = 2;
inline constexpr std::size_t kTxFrequency = 6;
inline constexpr std::size_t kTone = 10;
inline constexpr std::uint8_t kValid = 0x01;
inline constexpr std::uint8_t kToneEncode = 0x02;
inline constexpr std::uint8_t kToneDecode = 0x04;
inline constexpr std::uint8_t kSkip = 0x08;
inline constexpr unsigned kOffsetShift = 4;
inline constexpr std::uint16_t kUnknownTone = 1000;
} // namespace sum

// Document offset of memory n's summary (n from 1 to 70).
constexpr std::size_t SummaryOffset(int memory) {
    return doc::kSummaries + doc::kSummarySize * static_cast<std::size_t>(memory - 1);
}

// Sets the header's channel count and rebuilds all 70 summaries from the image; run before
// every save.
void BuildChannelSummaries(RadioDocument& document);

} // namespace zelmora
