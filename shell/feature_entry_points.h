#pragma once
// Where the main window's commands reach the dialogs of the editing features. Each of these is
// the one call its feature's module replaces; until then it tells the user the feature is not
// available (never a silent no-op).

namespace zelmora::shell {

class App;

void DoBankAllocation(App& app);
// channel: 0 Home, -1 VHF VFO, -2 UHF VFO, -3 800 MHz VFO, -4 Sub VFO.
void DoEditChannel(App& app, int channel);
void DoPrintMemories(App& app);
void DoMemoryList(App& app);
void DoMergeMemories(App& app);
void DoPageCodes(App& app);
void DoPagingOptions(App& app);
void DoAutodial(App& app);
void DoMenuEnables(App& app);

// The diagnostic commands (with /debug); each copies the panel into the document first.
void ListDocument(App& app);
void ReferenceCopy(App& app);
void ReferenceCompare(App& app);
// Destroys the diagnostic window if there is one (at the end of the program).
void CloseDebugWindow(App& app);

} // namespace zelmora::shell
