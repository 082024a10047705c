#pragma once

#include "model/radio_document.h"

#include <cstdint>

namespace zelmora {

// The byte sent after the image in both directions: the sum of image bytes 4 to 3923, modulo 256.
std::uint8_t CloneChecksum(ConstCloneImage image);

} // namespace zelmora
