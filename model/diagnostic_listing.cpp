/*
 * Turns radio documents into plain text for diagnosis: a hex dump of one image with a few record
 * starts repeated after it, and a byte-by-byte comparison of two images. Both functions format
 * each line into a stack buffer and copy it into the returned vector, so the buffer can be reused
 * for the next line.
 */
#include "model/diagnostic_listing.h"

#include "model/image_map.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace zelmora {
namespace {

constexpr std::size_t kBytesPerLine = 16;

// Image offsets that the comparison marks for attention.
constexpr std::size_t kDashMarked = 709;
// Decimal here, while the output prints offsets in hexadecimal: 784 appears as 310 and 1342 as
// 53E.
constexpr std::array<std::size_t, 4> kStarMarked{784, 813, 1289, 1342};

char CompareMark(std::size_t offset) {
    if (offset == kDashMarked) {
        return '-';
    }
    if (std::find(kStarMarked.begin(), kStarMarked.end(), offset) != kStarMarked.end()) {
        return '*';
    }
    return ' ';
}

} // namespace

std::vector<std::string> ListDocumentLines(const RadioDocument& document) {
    std::vector<std::string> lines;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer,
                  "List of current doc (size = %d):", static_cast<int>(kImageSize));
    lines.emplace_back(buffer);
    // Read through the document: the last line runs on into the spare bytes after the image.
    const std::uint8_t* image = document.data() + doc::kImage;
    // With 3924 image bytes the last row starts at 3920 (F50), so it takes 4 bytes from the image
    // and 12 from behind it; the document must hold at least those 12.
    for (std::size_t offset = 0; offset < kImageSize; offset += kBytesPerLine) {
        const std::uint8_t* b = image + offset;
        std::snprintf(buffer, sizeof buffer,
                      "%03zX: %02X %02X %02X %02X %02X %02X %02X %02X-%02X %02X %02X %02X %02X "
                      "%02X %02X %02X",
                      offset, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10],
                      b[11], b[12], b[13], b[14], b[15]);
        lines.emplace_back(buffer);
    }
    constexpr std::array<std::pair<char, std::size_t>, 6> kRecordStarts{{
        {'0', img::kVhfVfoRecord},
        {'1', img::kUhfVfoRecord},
        {'2', img::k800VfoRecord},
        {'s', img::kSubVfoRecord},
        {'k', img::kFifthRecord},
        {'m', img::kDiagnosticBytes},
    }};
    // The leading tag tells these rows from the dump rows, which start with an offset.
    for (const auto& [tag, offset] : kRecordStarts) {
        const std::uint8_t* b = image + offset;
        std::snprintf(buffer, sizeof buffer, "%c %02X %02X %02X", tag, b[0], b[1], b[2]);
        lines.emplace_back(buffer);
    }
    return lines;
}

std::vector<std::string> ReferenceCompareLines(const RadioDocument& current,
                                               const RadioDocument& reference) {
    std::vector<std::string> lines{"Compare current (C) to reference (R):"};
    const auto now = current.image();
    const auto before = reference.image();
    char buffer[64];
    // Equal images leave the heading as the only line.
    for (std::size_t i = 0; i < kImageSize; ++i) {
        if (now[i] != before[i]) {
            std::snprintf(buffer, sizeof buffer, "%03zX:%cC=%02X R=%02X", i, CompareMark(i), now[i],
                          before[i]);
            lines.emplace_back(buffer);
        }
    }
    return lines;
}

} // namespace zelmora
