/*
 * Runs the edit form modally, and for Home and the VFOs wraps it in a copy out to the work buffer
 * and back.
 */
#include "channels/edit_memory_dialog.h"

#include "model/bank_table.h"
#include "platform/form_window.h"

namespace zelmora::channels {

int RunEditMemory(QWidget* owner, RadioDocument& work, int channel, BandMemory& bandMemory,
                  EditOptions options) {
    EditMemoryForm form(work, channel, bandMemory, options);
    return platform::runModal(form, owner);
}

bool DoEditChannel(QWidget* owner, RadioDocument& current, RadioDocument& work, int channel,
                   BandMemory& bandMemory, EditOptions options) {
    if (channel < -4 || channel > 0) {
        return false;
    }
    work = current;
    const int result = RunEditMemory(owner, work, channel, bandMemory, options);
    // Both OK results pass; the comparison decides whether anything is copied back. On false,
    // `work` may still differ from its state before the call.
    if ((result != kEditChanged && result != kEditUnchanged) || work == current) {
        return false;
    }
    CheckBankCursors(work);
    current = work;
    return true;
}

} // namespace zelmora::channels
