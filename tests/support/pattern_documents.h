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

// The pattern with what a radio always holds put right, each field kept as near its pattern
// byte as its bounds allow (so a misplaced byte still shows): seven banks of 10 memories, the
// last bank 6, and in every field that the read's plausibility check bounds a value inside the
// bounds (BCD digits, table indexes, character codes, end marks, the bitmaps and the records
// agreeing). A read checks these after the checksum, a write before it sends.
inline ImageBytes RadioLikePatternImage(int seed = 0) {
    ImageBytes image = PatternImage(seed);
    const auto within = [&image](std::size_t at, int count) {
        image[at] = static_cast<std::uint8_t>(image[at] % count);
    };
    const auto decimal = [&image](std::size_t at) {
        const int value = image[at] % 100;
        image[at] = static_cast<std::uint8_t>((value / 10) << 4 | value % 10);
    };
    const auto terminated = [&image, within](std::size_t at, std::size_t size, int codes,
                                             std::uint8_t end, bool zeroAfter) {
        const std::size_t length = image[at] % size;
        for (std::size_t i = 0; i < length; ++i) {
            within(at + i, codes);
        }
        image[at + length] = end;
        for (std::size_t i = length + 1; zeroAfter && i < size; ++i) {
            image[at + i] = 0;
        }
    };

    image[img::kLastBank] = img::kBankCount - 1;
    within(img::kCurrentBank, img::kBankCount);
    std::fill_n(image.begin() + img::kBankSize, img::kBankCount, std::uint8_t{10});
    for (std::size_t bank = 0; bank < img::kBankCount; ++bank) {
        within(img::kBankCursor + bank, 10);
    }
    const auto bit = [&image](std::size_t bitmap, std::size_t channel) {
        return (image[bitmap + channel / 8] >> (channel % 8) & 1) != 0;
    };
    for (int record = -4; record <= 80; ++record) {
        const std::size_t start =
            record < 0 ? img::kVhfVfoRecord + (-record - 1) * 24 : img::kChannelTable + record * 24;
        for (std::size_t i = rec::kRxFrequency; i < rec::kShiftOrTx + 4; ++i) {
            decimal(start + i);
        }
        within(start + rec::kToneIndex, 39);
        within(start + rec::kDcsIndex, 104);
        for (std::size_t i = 0; i < rec::kPageCodeSize; ++i) {
            within(start + rec::kPageCode + i, 10);
        }
        for (std::size_t i = 0; i < rec::kAlphaTagSize; ++i) {
            within(start + rec::kAlphaTag + i, 86);
        }
        if (record >= 0) {
            const auto channel = static_cast<std::size_t>(record);
            std::uint8_t& flags = image[start + rec::kFlags];
            if (bit(img::kChannelInUseBitmap, channel)) {
                flags |= 0x01;
            }
            flags = static_cast<std::uint8_t>((flags & ~0x02) |
                                              (bit(img::kSkipBitmap, channel) ? 0x02 : 0));
        }
    }
    terminated(img::kCwIdText, img::kCwIdTextSize, 86, 0xFF, true);
    for (std::size_t k = 0; k < img::kAutodialCount; ++k) {
        const std::size_t entry = img::kAutodial + k * img::kAutodialEntrySize;
        terminated(entry, img::kAutodialDigitsSize, 17, img::kAutodialEndCode, false);
        for (std::size_t i = 0; i < img::kAutodialNameSize; ++i) {
            within(entry + img::kAutodialName + i, 86);
        }
    }
    for (std::size_t k = 0; k <= img::kPageCodeCount; ++k) {
        for (std::size_t i = 1; i < img::kPageCodeEntrySize; ++i) {
            within(img::kPersonalId + k * img::kPageCodeEntrySize + i, 10);
        }
    }
    for (std::size_t key = 0; key < img::kKeyCount; ++key) {
        within(img::kKeyAssignments + key, 57);
    }
    within(img::kAutoPowerOff, 13);
    within(img::kTxTimeout, 61);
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
