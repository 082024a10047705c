#pragma once
// The radio in its sending mode: once started it sends the clone stream on its own and never
// listens; what the program sends meanwhile is dropped.

#include "tools/radio/clone_stream.h"
#include "tools/radio/radio_session.h"

namespace zelmora::standin {

// Returns the exit code (exit_code.h).
int RunSendMode(RadioSession& session, const CloneStream& stream);

} // namespace zelmora::standin
