#include "shell/feature_entry_points.h"

#include "channels/edit_memory_dialog.h"
#include "diag/debug_window.h"
#include "diag/diagnostics.h"
#include "menus/menu_enable_dialog.h"
#include "model/run_state.h"
#include "platform/message_box.h"
#include "session/documents.h"
#include "shell/main_panel.h"
#include "shell/settings.h"
#include "shell/windows.h"

namespace zelmora::shell {
namespace {

void NotBuiltYet(QWidget* owner, const QString& feature) {
    platform::showMessage(
        owner, QStringLiteral("%1 is not built yet in this version of Zelmora.").arg(feature),
        QStringLiteral("Zelmora"), platform::MessageIcon::Information);
}

} // namespace

void DoEditChannel(Documents& documents, const Settings& settings, RunState& runState,
                   QWidget* owner, int channel) {
    const channels::EditOptions options{
        .debug = settings.debug, .allowAnyFrequency = settings.fromProfile.AllowAnyFrequency};
    if (channels::DoEditChannel(owner, documents.currentDocument, documents.workBuffer, channel,
                                runState.bandMemory, options)) {
        documents.markModified();
    }
}
void DoMemoryList(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The memory channel list"));
}
void DoMenuEnables(Documents& documents, QWidget* owner) {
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
