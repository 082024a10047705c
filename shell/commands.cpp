#include "shell/commands.h"

#include "channels/bank_merge_commands.h"
#include "channels/channel_exchange_commands.h"
#include "channels/print_memories.h"
#include "paging/paging_dialogs.h"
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
    if (MainWindow* window = app.windows.mainWindow())
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
}

void NewCommand(App& app) {
    if (ConfirmSaveChanges(app.documents, app.settings, app.windows))
        NewDocument(app.documents, app.windows);
}

QWidget* Owner(const App& app) {
    return app.windows.ownerWindow();
}

// Each command is handed the parts of the program it works on.
constexpr std::array<CommandEntry, 32> kCommands = {{
    {kAbout, false, [](App& app) { ShowAboutBox(Owner(app)); }},
    {kBankAllocation, false,
     [](App& app) { channels::DoBankAllocation(Owner(app), app.documents); }},
    {kHome, true,
     [](App& app) {
         DoEditChannel(app.documents, app.settings, app.runState, Owner(app), kHomeChannel);
     }},
    {kNew, false, NewCommand},
    {kOpen, false, [](App& app) { OpenDocument(app.documents, app.settings, app.windows); }},
    {kSave, false, [](App& app) { SaveDocument(app.documents, app.settings, app.windows); }},
    {kSaveAs, false, [](App& app) { SaveDocumentAs(app.documents, app.settings, app.windows); }},
    {kPrint, false, [](App& app) { channels::DoPrintMemories(Owner(app), app.documents); }},
    {kPrintPreview, false, [](App& app) { channels::DoPrintPreview(Owner(app), app.documents); }},
    {kExit, false, PostClose},
    {kHelpContents, false, [](App& app) { platform::showHelpContents(Owner(app)); }},
    {kHelpSearch, false, [](App& app) { platform::showHelpSearch(Owner(app)); }},
    {kHelpOnHelp, false, [](App& app) { platform::showHelpOnHelp(Owner(app)); }},
    {kGetData, false, [](App& app) { GetDataFromRadio(app.documents, app.settings, app.windows); }},
    {kSendData, true, [](App& app) { SendDataToRadio(app.documents, app.settings, Owner(app)); }},
    {kComPortSetup, false, [](App& app) { RunPortSetup(app.settings, Owner(app)); }},
    {kVerifyRadio, true, [](App& app) { VerifyRadio(app.documents, app.settings, Owner(app)); }},
    {kVfoVhf, true,
     [](App& app) {
         DoEditChannel(app.documents, app.settings, app.runState, Owner(app), kVhfVfoChannel);
     }},
    {kMenuEnables, true, [](App& app) { DoMenuEnables(app.documents, Owner(app)); }},
    {kVfoUhf, true,
     [](App& app) {
         DoEditChannel(app.documents, app.settings, app.runState, Owner(app), kUhfVfoChannel);
     }},
    {kVfo800, true,
     [](App& app) {
         DoEditChannel(app.documents, app.settings, app.runState, Owner(app), k800VfoChannel);
     }},
    {kMemoryView, true,
     [](App& app) { DoMemoryList(app.documents, app.settings, app.runState, Owner(app)); }},
    {kMerge, true,
     [](App& app) {
         channels::DoMergeMemories(Owner(app), app.documents, app.runState.merge,
                                   app.documents.state.DataDirectory);
     }},
    {kImportChannels, true,
     [](App& app) {
         channels::DoImportChannels(Owner(app), app.documents, app.runState.bandMemory,
                                    app.documents.state.DataDirectory,
                                    app.settings.fromProfile.AllowAnyFrequency);
     }},
    {kExportChannels, false,
     [](App& app) {
         channels::DoExportChannels(Owner(app), app.documents, app.documents.state.DataDirectory);
     }},
    {kPageCodes, true, [](App& app) { paging::ShowPageCodes(app.documents, Owner(app)); }},
    {kVfoSub, true,
     [](App& app) {
         DoEditChannel(app.documents, app.settings, app.runState, Owner(app), kSubVfoChannel);
     }},
    {kPagingOptions, true, [](App& app) { paging::ShowPagingOptions(app.documents, Owner(app)); }},
    {kAutodial, true,
     [](App& app) { paging::ShowAutodial(app.documents, app.runState, Owner(app)); }},
    // The diagnostic commands copy the panel themselves.
    {kReferenceCopy, false, [](App& app) { ReferenceCopy(app.documents, app.windows); }},
    {kListDocument, false, [](App& app) { ListDocument(app.documents, app.windows); }},
    {kReferenceCompare, false, [](App& app) { ReferenceCompare(app.documents, app.windows); }},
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
            PanelToDocument(app.documents, app.windows);
        entry.action(app);
        return true;
    }
    return false;
}

} // namespace zelmora::shell
