#pragma once
// A short wait during which the program's windows take no input: used right after the serial
// port has been opened and set up, so that the line settles before anything is sent. Timers,
// painting and the port's own notifications go on; mouse and keyboard input waits and is
// delivered once the wait is over.

#include <cstdint>

class QWidget;

namespace zelmora::radio {

// Returns 1 after the wait (at once for 0 ms), 0 when no wait can be set up (no application
// object exists).
int RunModalDelay(QWidget* owner, std::uint16_t milliseconds);

} // namespace zelmora::radio
