/*
 * Adds up the clone image from img::kChecksumStart to its end and keeps the low byte.
 */
#include "model/clone_checksum.h"

#include "model/image_map.h"

#include <numeric>

namespace zelmora {

std::uint8_t CloneChecksum(ConstCloneImage image) {
    const auto sum = std::accumulate(image.begin() + img::kChecksumStart, image.end(), 0u);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

} // namespace zelmora
