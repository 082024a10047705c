#pragma once
// Paces bytes as a serial line would: a byte handed to the line takes one byte time on it, and
// the line carries one byte at a time. awaitSlot() returns when the byte handed over now is
// through: one byte time after the later of now and the end of the previous byte. So a byte
// after an idle line still takes its byte time (the first echo of every block of a write), and
// a byte that comes late does not let the following ones catch up. The wait is a busy loop on
// the steady clock: sleeping is far too coarse for 1.1 ms steps.

#include "tools/radio/deadline.h"

namespace zelmora::radio {

class BytePacer {
public:
    // With `paced` false every byte is through at once (the --fast mode).
    BytePacer(bool paced, Clock::duration byteTime) : paced_(paced), byteTime_(byteTime) {}

    void awaitSlot();

private:
    bool paced_;
    Clock::duration byteTime_;
    Clock::time_point lineFree_{}; // when the previous byte is through
};

} // namespace zelmora::radio
