#include "tools/radio/byte_pacer.h"

#include <algorithm>

namespace zelmora::radio {

void BytePacer::awaitSlot() {
    if (!paced_) {
        return;
    }
    const Clock::time_point through = std::max(Clock::now(), lineFree_) + byteTime_;
    while (Clock::now() < through) {
    }
    lineFree_ = through;
}

} // namespace zelmora::radio
