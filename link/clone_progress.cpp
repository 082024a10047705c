#include "link/clone_progress.h"

namespace zelmora::link {

int ProgressPercent(std::int32_t position, std::int32_t range) {
    if (range <= 0) {
        return 0;
    }
    // 64-bit so that a large position cannot overflow the multiplication.
    const std::int64_t percent = (static_cast<std::int64_t>(position) * 1000 / range + 5) / 10;
    if (percent > 100) {
        return 100;
    }
    return percent < 0 ? 0 : static_cast<int>(percent);
}

int ProgressFillWidth(int percent, int maximumFillWidth) {
    return (percent * maximumFillWidth + 50) / 100;
}

} // namespace zelmora::link
