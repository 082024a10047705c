#pragma once
// Paces bytes as a serial line would: each call to awaitSlot() returns no earlier than one byte
// time after the previous one. A byte that comes late goes out at once and does not let the
// following ones catch up. The wait is a busy loop on the steady clock: sleeping is far too coarse
// for 1.1 ms steps.

#include "tools/radio/deadline.h"

namespace zelmora::radio {

class BytePacer {
public:
    // With `paced` false every slot is free at once (the --fast mode).
    BytePacer(bool paced, Clock::duration byteTime) : paced_(paced), byteTime_(byteTime) {}

    void awaitSlot();

private:
    bool paced_;
    Clock::duration byteTime_;
    bool started_ = false;
    Clock::time_point nextSlot_{};
};

} // namespace zelmora::radio
