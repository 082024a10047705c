#pragma once
// What the dialogs remember from one use to the next for the run of the program, and never
// save. The program holds one; zelmora-cli holds its own for a command.

#include "model/band_memory.h"
#include "model/merge.h"

namespace zelmora {

struct RunState {
    BandMemory bandMemory; // the edit dialog's per-band defaults
    // The autodial dialog shows digit codes 14 and 15 as "*" and "#" (else "E" and "F"); on at
    // the start of a run.
    bool autodialStarAndHash = true;
    MergeSettings merge; // the merge dialog's key and switches
};

} // namespace zelmora
