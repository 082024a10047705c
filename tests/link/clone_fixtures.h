#pragma once
// Images for the transfer tests.

#include "model/radio_document.h"
#include "tests/support/pattern_documents.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zelmora::link::testing {

using test_support::ImageBytes;
using test_support::PatternImage;

// The sum of bytes 4 to 3923 modulo 256, worked out here independently of the model.
inline std::uint8_t ExpectedChecksum(const ImageBytes& image) {
    unsigned sum = 0;
    for (std::size_t i = 4; i < image.size(); ++i) {
        sum += image[i];
    }
    return static_cast<std::uint8_t>(sum & 0xFF);
}

inline std::vector<std::uint8_t> Bytes(const ImageBytes& image, std::size_t from = 0,
                                       std::size_t to = kImageSize) {
    return std::vector<std::uint8_t>(image.begin() + from, image.begin() + to);
}

// What the radio sends in a read: the image, then its checksum byte.
inline std::vector<std::uint8_t> Transmission(const ImageBytes& image) {
    auto bytes = Bytes(image);
    bytes.push_back(ExpectedChecksum(image));
    return bytes;
}

} // namespace zelmora::link::testing
