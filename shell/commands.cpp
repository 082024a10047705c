#include "shell/commands.h"

#include "platform/help.h"
#include "shell/about_dialog.h"
#include "shell/app.h"
#include "shell/feature_entry_points.h"
#include "shell/file_commands.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "shell/radio_commands.h"

#include <QMetaObject>
#include <array>

namespace zelmora::shell {
namespace {

using namespace command;

// Channel numbers of the Home channel and the VFOs.
constexpr int kHomeChannel = 0;
constexpr int kVhfVfoChannel = -1;
constexpr int kUhfVfoChannel = -2;
constexpr int k800VfoChannel = -3;
constexpr int kSubVfoChannel = -4;

void PostClose(App& app) {
    if (MainWindow* window = app.mainWindow())
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
}

void NewCommand(App& app) {
    if (ConfirmSaveChanges(app, app.ownerWindow()))
        NewDocument(app);
}

constexpr std::array<CommandEntry, 28> kCommands = {{
    {kAbout, false, [](App& app) { ShowAboutBox(app); }},
    {kBankAllocation, false, [](App& app) { DoBankAllocation(app); }},
    {kHome, true, [](App& app) { DoEditChannel(app, kHomeChannel); }},
    {kNew, false, NewCommand},
    {kOpen, false, [](App& app) { OpenDocument(app); }},
    {kSave, false, [](App& app) { SaveDocument(app); }},
    {kSaveAs, false, [](App& app) { SaveDocumentAs(app); }},
    {kPrint, false, [](App& app) { DoPrintMemories(app); }},
    {kExit, false, PostClose},
    {kHelpContents, false, [](App& app) { platform::showHelpContents(app.ownerWindow()); }},
    {kHelpSearch, false, [](App& app) { platform::showHelpSearch(app.ownerWindow()); }},
    {kHelpOnHelp, false, [](App& app) { platform::showHelpOnHelp(app.ownerWindow()); }},
    {kGetData, false, [](App& app) { GetDataFromRadio(app); }},
    {kSendData, true, [](App& app) { SendDataToRadio(app); }},
    {kComPortSetup, false, [](App& app) { SetupSerialPort(app); }},
    {kVfoVhf, true, [](App& app) { DoEditChannel(app, kVhfVfoChannel); }},
    {kMenuEnables, true, [](App& app) { DoMenuEnables(app); }},
    {kVfoUhf, true, [](App& app) { DoEditChannel(app, kUhfVfoChannel); }},
    {kVfo800, true, [](App& app) { DoEditChannel(app, k800VfoChannel); }},
    {kMemoryView, true, [](App& app) { DoMemoryList(app); }},
    {kMerge, true, [](App& app) { DoMergeMemories(app); }},
    {kPageCodes, true, [](App& app) { DoPageCodes(app); }},
    {kVfoSub, true, [](App& app) { DoEditChannel(app, kSubVfoChannel); }},
    {kPagingOptions, true, [](App& app) { DoPagingOptions(app); }},
    {kAutodial, true, [](App& app) { DoAutodial(app); }},
    // The diagnostic commands copy the panel themselves.
    {kReferenceCopy, false, [](App& app) { ReferenceCopy(app); }},
    {kListDocument, false, [](App& app) { ListDocument(app); }},
    {kReferenceCompare, false, [](App& app) { ReferenceCompare(app); }},
}};

} // namespace

std::span<const CommandEntry> CommandTable() {
    return kCommands;
}

bool DispatchCommand(App& app, int id) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.id != id)
            continue;
        if (entry.panelFirst)
            PanelToDocument(app);
        entry.action(app);
        return true;
    }
    return false;
}

} // namespace zelmora::shell
