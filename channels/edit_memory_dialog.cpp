#include "channels/edit_memory_dialog.h"

#include "model/bank_table.h"

namespace zelmora::channels {

int RunEditMemory(QWidget* owner, RadioDocument& work, int channel, BandMemory& bandMemory,
                  EditOptions options) {
    (void)owner;
    // Shown on screen once forms have a window of their own; until then the form opens and
    // closes without changing anything.
    EditMemoryForm form(work, channel, bandMemory, options);
    if (!form.open()) {
        return form.result();
    }
    form.userClose();
    return form.result();
}

bool DoEditChannel(QWidget* owner, RadioDocument& current, RadioDocument& work, int channel,
                   BandMemory& bandMemory, EditOptions options) {
    if (channel < -4 || channel > 0) {
        return false;
    }
    work = current;
    const int result = RunEditMemory(owner, work, channel, bandMemory, options);
    if ((result != kEditChanged && result != kEditUnchanged) || work == current) {
        return false;
    }
    CheckBankCursors(work);
    current = work;
    return true;
}

} // namespace zelmora::channels
