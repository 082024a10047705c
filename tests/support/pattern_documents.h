#pragma once
// Images and documents for the tests: every byte depends on its place and on a seed, so a
// shifted, dropped or misplaced byte shows (also one 256 places off), and images of two seeds
// differ in every byte.

#include "model/image_map.h"
#include "model/memory_channel.h"
#include "model/new_document.h"
#include "model/radio_document.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zelmora::test_support {

using ImageBytes = std::array<std::uint8_t, kImageSize>;

inline ImageBytes PatternImage(int seed = 0) {
    ImageBytes image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        const auto s = static_cast<std::size_t>(seed);
        image[i] = static_cast<std::uint8_t>((i * 7 + i / 256 + 3 + s * 13) % 251);
    }
    return image;
}

// The pattern with what a radio always holds put right: seven banks of 10 memories, the last
// bank 6, decimal digits in the frequency fields of every channel record (each pattern byte b
// as the two digits of b mod 100). A read checks these after the checksum.
inline ImageBytes RadioLikePatternImage(int seed = 0) {
    ImageBytes image = PatternImage(seed);
    image[img::kLastBank] = img::kBankCount - 1;
    std::fill_n(image.begin() + img::kBankSize, img::kBankCount, std::uint8_t{10});
    for (std::size_t record = 0; record <= 80; ++record) {
        const std::size_t start = img::kChannelTable + record * img::kChannelRecordSize;
        for (std::size_t i = rec::kRxFrequency; i < rec::kShiftOrTx + 4; ++i) {
            const int value = image[start + i] % 100;
            image[start + i] = static_cast<std::uint8_t>((value / 10) << 4 | value % 10);
        }
    }
    return image;
}

// A new document (header and names as the program makes them) holding that image.
inline RadioDocument PatternDocument(int seed = 0, bool radioLike = false) {
    RadioDocument document;
    MakeNewDocument(document);
    const ImageBytes pattern = radioLike ? RadioLikePatternImage(seed) : PatternImage(seed);
    std::copy(pattern.begin(), pattern.end(), document.image().begin());
    return document;
}

inline RadioDocument RadioLikePatternDocument(int seed = 0) {
    return PatternDocument(seed, true);
}

} // namespace zelmora::test_support
