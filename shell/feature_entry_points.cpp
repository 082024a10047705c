#include "shell/feature_entry_points.h"

#include "platform/message_box.h"
#include "shell/app.h"

namespace zelmora::shell {
namespace {

void NotBuiltYet(App& app, const QString& feature) {
    platform::showMessage(
        app.ownerWindow(),
        QStringLiteral("%1 is not built yet in this version of Zelmora.").arg(feature),
        QStringLiteral("Zelmora"), platform::MessageIcon::Information);
}

QString ChannelEditorName(int channel) {
    switch (channel) {
    case 0:
        return QStringLiteral("Editing the Home channel");
    case -1:
        return QStringLiteral("Editing the VHF VFO");
    case -2:
        return QStringLiteral("Editing the UHF VFO");
    case -3:
        return QStringLiteral("Editing the 800 MHz VFO");
    case -4:
        return QStringLiteral("Editing the Sub VFO");
    default:
        return QStringLiteral("Editing channel %1").arg(channel);
    }
}

} // namespace

void DoBankAllocation(App& app) {
    NotBuiltYet(app, QStringLiteral("Bank allocation"));
}
void DoEditChannel(App& app, int channel) {
    NotBuiltYet(app, ChannelEditorName(channel));
}
void DoPrintMemories(App& app) {
    NotBuiltYet(app, QStringLiteral("Printing the memory list"));
}
void DoMemoryList(App& app) {
    NotBuiltYet(app, QStringLiteral("The memory channel list"));
}
void DoMergeMemories(App& app) {
    NotBuiltYet(app, QStringLiteral("Merging memories"));
}
void DoPageCodes(App& app) {
    NotBuiltYet(app, QStringLiteral("The paging code memories"));
}
void DoPagingOptions(App& app) {
    NotBuiltYet(app, QStringLiteral("The paging options"));
}
void DoAutodial(App& app) {
    NotBuiltYet(app, QStringLiteral("The autodial memories"));
}
void DoMenuEnables(App& app) {
    NotBuiltYet(app, QStringLiteral("The menu enables"));
}

void ListDocument(App& app) {
    NotBuiltYet(app, QStringLiteral("The document listing"));
}
void ReferenceCopy(App& app) {
    NotBuiltYet(app, QStringLiteral("The reference copy"));
}
void ReferenceCompare(App& app) {
    NotBuiltYet(app, QStringLiteral("The reference comparison"));
}

// No diagnostic window can exist before the diagnostics are built.
void CloseDebugWindow(App&) {}

} // namespace zelmora::shell
