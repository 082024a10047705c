#pragma once
// The radio in its sending mode: once started it sends the clone stream on its own and never
// listens; what the program sends meanwhile is dropped.

#include "tools/radio/clone_stream.h"
#include "tools/radio/radio_session.h"

#include <vector>

namespace zelmora::standin {

// Sends each stream in turn (--repeat), --delay apart; returns the exit code (exit_code.h).
int RunSendMode(RadioSession& session, const std::vector<CloneStream>& streams);

} // namespace zelmora::standin
