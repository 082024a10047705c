#include "shell/feature_entry_points.h"

#include "platform/message_box.h"

namespace zelmora::shell {
namespace {

void NotBuiltYet(QWidget* owner, const QString& feature) {
    platform::showMessage(
        owner, QStringLiteral("%1 is not built yet in this version of Zelmora.").arg(feature),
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

void DoBankAllocation(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("Bank allocation"));
}
void DoEditChannel(QWidget* owner, int channel) {
    NotBuiltYet(owner, ChannelEditorName(channel));
}
void DoPrintMemories(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("Printing the memory list"));
}
void DoMemoryList(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The memory channel list"));
}
void DoMergeMemories(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("Merging memories"));
}
void DoPageCodes(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The paging code memories"));
}
void DoPagingOptions(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The paging options"));
}
void DoAutodial(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The autodial memories"));
}
void DoMenuEnables(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The menu enables"));
}

void ListDocument(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The document listing"));
}
void ReferenceCopy(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The reference copy"));
}
void ReferenceCompare(QWidget* owner) {
    NotBuiltYet(owner, QStringLiteral("The reference comparison"));
}

// No diagnostic window can exist before the diagnostics are built.
void CloseDebugWindow() {}

} // namespace zelmora::shell
