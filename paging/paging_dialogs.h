#pragma once
// The main window's ways into the paging and autodial dialogs: each runs its dialog modally over
// `owner` on the work buffer and takes a changed result over into the current document.

#include "model/run_state.h"
#include "session/documents.h"

class QWidget;

namespace zelmora::paging {

// Each returns whether the current document changed (it is then marked modified).
bool ShowPageCodes(Documents& documents, QWidget* owner);
bool ShowPagingOptions(Documents& documents, QWidget* owner);
bool ShowAutodial(Documents& documents, RunState& runState, QWidget* owner);

} // namespace zelmora::paging
