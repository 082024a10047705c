/*
 * Connects the main window's commands to the feature dialogs and diagnostics, passing each the
 * buffers and options it needs. The channel functions hand over the current document and the work
 * buffer, and a change comes back through markModified. They don't read the panel themselves; the
 * command table's panelFirst flag covers that, while the diagnostic functions do their own copy.
 * Both reference commands work on the same referenceBuffer.
 */
#include "shell/feature_entry_points.h"

#include "channels/edit_memory_dialog.h"
#include "channels/memory_list_dialog.h"
#include "diag/debug_window.h"
#include "diag/diagnostics.h"
#include "menus/menu_enable_dialog.h"
#include "model/channel_numbering.h"
#include "model/run_state.h"
#include "session/documents.h"
#include "shell/main_panel.h"
#include "shell/settings.h"
#include "shell/windows.h"

namespace zelmora::shell {

void DoEditChannel(Documents& documents, const Settings& settings, RunState& runState,
                   QWidget* owner, int channel) {
    const channels::EditOptions options{
        .debug = settings.debug, .allowAnyFrequency = settings.fromProfile.AllowAnyFrequency};
    // The flag is set only when the dialog reports a change, so a cancelled edit leaves the
    // document's modified state alone.
    if (channels::DoEditChannel(owner, documents.currentDocument, documents.workBuffer, channel,
                                runState.bandMemory, options)) {
        documents.markModified();
    }
}
void DoMemoryList(Documents& documents, const Settings& settings, RunState& runState,
                  QWidget* owner) {
    const channels::EditOptions options{
        .debug = settings.debug, .allowAnyFrequency = settings.fromProfile.AllowAnyFrequency};
    // Copied before the list opens, because its changes land in currentDocument while it runs. The
    // undo step needs the old state, and the label is looked up in it too.
    const RadioDocument before = documents.currentDocument;
    // Stays 0 unless the list writes a channel number here; at 0 no step is recorded below, and
    // naming the change is left to the command's own step.
    int onlyEdited = 0;
    channels::DoMemoryList(owner, {documents.currentDocument, documents.workBuffer,
                                   [&documents] { documents.markModified(); }, runState.bandMemory,
                                   options, &onlyEdited});
    // One memory changed in its edit dialog is named after it, as the Home channel and the VFOs
    // are; any other change in the list is the list's step.
    if (onlyEdited > 0)
        documents.recordStep("Edit Memory " + ChannelLabel(before, onlyEdited), before);
}
void DoMenuEnables(Documents& documents, QWidget* owner) {
    // Takes the whole Documents, not single buffers, and nothing is marked modified here after it
    // returns.
    menus::ShowMenuEnables(documents, owner);
}

void ListDocument(Documents& documents, Windows& windows) {
    PanelToDocument(documents, windows);
    diag::ListDocument(documents.currentDocument, windows.debugWindow());
}
void ReferenceCopy(Documents& documents, Windows& windows) {
    PanelToDocument(documents, windows);
    diag::ReferenceCopy(documents.currentDocument, documents.referenceBuffer);
}
void ReferenceCompare(Documents& documents, Windows& windows) {
    PanelToDocument(documents, windows);
    diag::ReferenceCompare(documents.currentDocument, documents.referenceBuffer,
                           windows.debugWindow());
}

void CloseDebugWindow(Windows& windows) {
    windows.closeDebugWindow();
}

} // namespace zelmora::shell
