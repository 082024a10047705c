#include "tools/radio/byte_pacer.h"

namespace zelmora::radio {

void BytePacer::awaitSlot() {
    if (!paced_) {
        return;
    }
    Clock::time_point now = Clock::now();
    if (started_) {
        while (now < nextSlot_) {
            now = Clock::now();
        }
    }
    started_ = true;
    nextSlot_ = now + byteTime_;
}

} // namespace zelmora::radio
