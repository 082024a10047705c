#pragma once
// Paces bytes as a serial line would: a byte handed to the line takes one byte time on it, and
// the line carries one byte at a time. A byte is through one byte time after the later of the
// moment it was handed over and the end of the previous byte. So a byte after an idle line still
// takes its byte time (the first echo of every block of a write), a byte heard late does not let
// the following ones catch up, and bytes handed over together go exactly one byte time apart:
// the time the caller spends writing each one does not add up along a run.
//
// A caller that comes more than a byte time after the line went free was held up after the
// previous byte (which then went out late): the line counts as idle from now, so the bytes
// after a stall do not go out in a burst. The wait is a busy loop on the steady clock: sleeping
// is far too coarse for 1.1 ms steps.

#include "tools/radio/deadline.h"

namespace zelmora::standin {

class BytePacer {
public:
    // With `paced` false every byte is through at once (the --fast mode).
    BytePacer(bool paced, Clock::duration byteTime) : paced_(paced), byteTime_(byteTime) {}

    // Returns when a byte handed over at `handedOver` (when it was heard, or when the stream it
    // belongs to was ready) is through.
    void awaitSlot(Clock::time_point handedOver);

    // The rule alone: when a byte handed over at `handedOver` and asked for at `now` is through.
    // The line is then taken until that moment.
    Clock::time_point take(Clock::time_point handedOver, Clock::time_point now);

private:
    bool paced_;
    Clock::duration byteTime_;
    Clock::time_point lineFree_{}; // when the previous byte is through
};

} // namespace zelmora::standin
