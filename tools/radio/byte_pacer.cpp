/*
 * Spins until the moment take() books for the byte.
 */
#include "tools/radio/byte_pacer.h"

#include <algorithm>

namespace zelmora::standin {

void BytePacer::awaitSlot(Clock::time_point handedOver) {
    if (!paced_) {
        return;
    }
    const Clock::time_point through = take(handedOver, Clock::now());
    while (Clock::now() < through) {
    }
}

Clock::time_point BytePacer::take(Clock::time_point handedOver, Clock::time_point now) {
    // With a 1 ms byte time and the line free at 10 ms, now = 10.5 gives 10, but now = 12 gives
    // 12.
    const Clock::time_point free = now - lineFree_ > byteTime_ ? now : lineFree_;
    lineFree_ = std::max(handedOver, free) + byteTime_;
    return lineFree_;
}

} // namespace zelmora::standin
