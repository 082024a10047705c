#pragma once
// Images and documents for the tests: every byte depends on its place and on a seed, so a
// shifted, dropped or misplaced byte shows (also one 256 places off), and images of two seeds
// differ in every byte.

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

// A new document (header and names as the program makes them) holding that image.
inline RadioDocument PatternDocument(int seed = 0) {
    RadioDocument document;
    MakeNewDocument(document);
    const ImageBytes pattern = PatternImage(seed);
    std::copy(pattern.begin(), pattern.end(), document.image().begin());
    return document;
}

} // namespace zelmora::test_support
