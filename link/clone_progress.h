#pragma once
// Progress arithmetic of the clone transfers, shared by the dialogs' indicator and the
// command-line tool's bar. Positions run from 0 to kCloneProgressRange: the image bytes and the
// checksum byte.

#include "model/radio_document.h"

#include <cstdint>

namespace zelmora::link {

inline constexpr std::int32_t kCloneProgressRange = static_cast<std::int32_t>(kImageSize) + 1;

// ((position x 1000) / range + 5) / 10, truncating, at most 100. A range of 0 or less gives 0.
// 3924 of 3925 is 100.
int ProgressPercent(std::int32_t position, std::int32_t range);

// The filled width in pixels for a percent: (percent x maximum + 50) / 100.
int ProgressFillWidth(int percent, int maximumFillWidth);

} // namespace zelmora::link
