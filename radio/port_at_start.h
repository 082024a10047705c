#pragma once
// The port of the profile at start, when its device is not there (a USB adapter not plugged
// in): one sentence that names the port and says what to do, in place of the open's device
// error and its second line.

#include "platform/serial/port_selection.h"

#include <QString>

namespace zelmora::radio {

// "/dev/ttyUSB0 is not there: plug in the cable's adapter or choose another port in Radio >
// Com port setup" when the selection's device is missing; empty when it is there or no port is
// chosen (any other failure is the open's to report).
QString PortNotThereMessage(const platform::PortSelection& selection);

} // namespace zelmora::radio
