/*
 * Runs Qt's event loop in short slices until a steady-clock deadline.
 */
#include "tests/support/event_pump.h"

#include <QCoreApplication>

namespace zelmora::test_support {

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    // Tested before the clock, so a condition that already holds succeeds even with a zero bound.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void PumpFor(std::chrono::milliseconds span) {
    PumpUntil([] { return false; }, span);
}

} // namespace zelmora::test_support
