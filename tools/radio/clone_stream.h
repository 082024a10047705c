#pragma once
// The byte stream of a clone transfer as the radio sees it: the image, byte 0 first, then one
// checksum byte. Nothing frames it; both directions carry the same stream.

#include "model/radio_document.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zelmora::standin {

inline constexpr std::size_t kStreamSize = kImageSize + 1;
inline constexpr std::size_t kChecksumPosition = kImageSize;

using CloneStream = std::array<std::uint8_t, kStreamSize>;

// 9600 baud with 8 data bits and 2 stop bits: 11 bit times per byte.
inline constexpr std::chrono::nanoseconds kByteTime{11'000'000'000LL / 9600};

// The image of `document` followed by its checksum byte, or by a byte that differs from it.
CloneStream MakeCloneStream(const RadioDocument& document, bool wrongChecksum);

// For the run's messages: "after N of 3925 bytes", and a byte as "0x3F".
std::string StreamProgressText(std::size_t bytes);
std::string HexByteText(std::uint8_t byte);

} // namespace zelmora::standin
