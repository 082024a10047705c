#pragma once
// The serial trace of the program's clone transfers: with "Serial trace" on in the port set-up,
// each read, write and verify writes its trace into the "traces" folder of the user's data
// folder (~/.local/share/zelmora/traces on Linux), named by date, time and direction
// ("2026-12-31_142501_write.txt").

#include "link/serial_trace.h"

#include <QString>
#include <memory>

namespace zelmora::platform {
class SerialPort;
}

namespace zelmora::radio {

// On or off for the rest of the run (the port set-up keeps it in the profile).
bool& SerialTraceOn();

// The folder the traces go into.
QString TraceFolder();

// With the trace on: a new trace of the transfer `what` ("read", "write") over `port`, its
// first line naming the port and its settings. Null with the trace off or when the file cannot
// be created (the transfer runs untraced then).
std::unique_ptr<link::SerialTrace> StartTransferTrace(const QString& what,
                                                      const platform::SerialPort* port);

} // namespace zelmora::radio
