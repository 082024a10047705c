#pragma once
// Where the main window's commands reach the dialogs of the editing features. Each takes the
// parts of the program it works on (Documents, Settings, RunState, the owner window), and its
// line in the command table hands them over.

class QWidget;

namespace zelmora {
struct Documents;
struct RunState;
} // namespace zelmora

namespace zelmora::shell {

struct Settings;
class Windows;

// channel: 0 Home, -1 VHF VFO, -2 UHF VFO, -3 800 MHz VFO, -4 Sub VFO. The edit dialog on the
// work buffer; a change on OK becomes the current document, marked modified.
void DoEditChannel(Documents& documents, const Settings& settings, RunState& runState,
                   QWidget* owner, int channel);
// The memory channel list on the work buffer; OK takes its changes over, marked modified. When
// they are one memory changed in its edit dialog, they are the undo step "Edit Memory 1-05".
void DoMemoryList(Documents& documents, const Settings& settings, RunState& runState,
                  QWidget* owner);
// The menu enables dialog on the work buffer; a change on OK becomes the current document.
void DoMenuEnables(Documents& documents, QWidget* owner);

// The diagnostic commands (with /debug); each copies the panel into the document first and
// prints into the "Debug" window.
void ListDocument(Documents& documents, Windows& windows);
void ReferenceCopy(Documents& documents, Windows& windows);
void ReferenceCompare(Documents& documents, Windows& windows);
// Destroys the diagnostic window if there is one (at the end of the program).
void CloseDebugWindow(Windows& windows);

} // namespace zelmora::shell
