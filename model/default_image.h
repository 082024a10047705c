#pragma once
// The factory clone image that every new document starts from: the VFOs, Home, memory 1 and
// the first three scan-limit pairs programmed, seven banks of ten, the menu defaults and keys.

#include "model/radio_document.h"

#include <array>
#include <cstdint>

namespace zelmora {

const std::array<std::uint8_t, kImageSize>& DefaultCloneImage();

} // namespace zelmora
