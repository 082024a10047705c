#pragma once
// The program for its whole run, as five separate parts. Commands take the parts they need (the
// dispatcher hands them out); only the menu dispatch and start-up see the whole.

#include "model/run_state.h"
#include "platform/serial/serial_link.h"
#include "session/documents.h"
#include "shell/settings.h"
#include "shell/windows.h"

namespace zelmora::shell {

struct App {
    Documents documents;
    Settings settings;
    RunState runState;
    platform::SerialLink serialLink; // the port to the radio, open from start-up to the end
    Windows windows;                 // last, so the windows go before what they show
};

} // namespace zelmora::shell
