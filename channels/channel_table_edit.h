#pragma once
// A value typed, chosen or checked in a cell of the channel table, as the change the edit
// dialog would make to that field: a ChannelEdit checked and stored by the dialog's own rules,
// with the dialog's message when they refuse it.

#include "channels/channel_table_cells.h"
#include "model/band_memory.h"
#include "model/message_sink.h"
#include "model/radio_document.h"

#include <QString>
#include <optional>
#include <vector>

namespace zelmora::channels {

struct CellEditOutcome {
    bool changed = false;
    // What the dialog would have shown, in order (a warning may come before a refusal).
    std::vector<Message> messages;
    bool refused = false;
};

// Applies `value` to the cell of `channel` in `document` (unchanged when refused). The bank
// cursors are checked afterwards, as the channel list's OK does.
CellEditOutcome ApplyCellValue(RadioDocument& document, int channel, TableColumn column,
                               const QString& value, BandMemory& bandMemory,
                               bool allowAnyFrequency);

} // namespace zelmora::channels
