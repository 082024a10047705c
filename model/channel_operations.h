#pragma once
// The channel operations that the channel list, the edit dialog and the merge share.

#include "model/radio_document.h"

namespace zelmora {

// Memories 2 to 70 only (memory 1 must stay, scan limits are never cleared): writes the blank
// record (145.000 MHz, not programmed, tone 88.5 Hz, tag " CH%2d"), clears the in-use and skip
// bits and empties the channel's name and comment.
void ClearChannel(RadioDocument& document, int channel);
// Whether ClearChannel clears `channel`.
bool CanClearChannel(int channel);

// Exchanges the records, in-use bits and skip states; the name and comment entries move too
// when both are memories. Nothing happens when either number has no record.
void SwapChannels(RadioDocument& document, int a, int b);

// Copies record, in-use bit and skip state of `source` over `destination`, and its name and
// comment when both are memories. Nothing happens when either number has no record.
void CopyChannel(RadioDocument& document, int destination, int source);

} // namespace zelmora
