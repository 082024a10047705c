#pragma once
// The edit dialog on screen, and the main window's way into it for Home and the VFOs.

#include "channels/edit_memory_form.h"
#include "model/band_memory.h"
#include "model/radio_document.h"

class QWidget;

namespace zelmora::channels {

// Runs the edit dialog modally over `owner` on `work` for channel -4 to 80; returns the form's
// result: 1 changed, 0 unchanged, -1 cancelled, closed or no record. `work` changes only on OK.
int RunEditMemory(QWidget* owner, RadioDocument& work, int channel, BandMemory& bandMemory,
                  EditOptions options);

// Home (0) and the VFOs (-1 to -4): copies `current` into `work`, runs the dialog, and when it
// ended with OK and the work buffer differs from `current`, checks the bank cursors and copies
// the work buffer over `current`. Returns whether `current` changed (the caller marks the
// document modified). Other channel numbers do nothing.
bool DoEditChannel(QWidget* owner, RadioDocument& current, RadioDocument& work, int channel,
                   BandMemory& bandMemory, EditOptions options);

} // namespace zelmora::channels
