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

// The folder the traces go into.
QString TraceFolder();

// A new trace of the transfer `what` ("read", "write") over `port`, its first line naming the
// port and its settings. Null when the file cannot be created (the transfer runs untraced then);
// `problem`, when given, then says why.
// Whether a transfer is traced is the link's setting (platform::SerialLink::traced), which the
// port set-up keeps in the profile.
std::unique_ptr<link::SerialTrace> StartTransferTrace(const QString& what,
                                                      const platform::SerialPort* port,
                                                      QString* problem = nullptr);

// The warning after a transfer whose trace could not be made or written completely.
QString TraceProblemText(const QString& problem);

} // namespace zelmora::radio
