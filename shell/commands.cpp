/*
 * Runs menu commands by id. DispatchCommand finds the table entry, takes in the panel's edits if
 * the entry asks for that, runs the action and records what it changed as one undo step. Actions
 * that record their own steps leave the history at the current document, and the dispatcher then
 * adds nothing. The channel table calls back into the same dispatcher for its Undo and Redo.
 */
#include "shell/commands.h"

#include "channels/bank_merge_commands.h"
#include "channels/channel_exchange_commands.h"
#include "channels/channel_table_window.h"
#include "channels/print_memories.h"
#include "model/channel_numbering.h"
#include "paging/paging_dialogs.h"
#include "platform/help.h"
#include "shell/about_dialog.h"
#include "shell/app.h"
#include "shell/feature_entry_points.h"
#include "shell/file_commands.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "shell/radio_commands.h"
#include "shell/settings.h"

#include <QAction>
#include <QMetaObject>
#include <array>

namespace zelmora::shell {
namespace {

using namespace command;

// The close is queued rather than made at once: it runs from the event loop after DispatchCommand
// has finished with the documents and windows, which closing directly could take away under it.
void PostClose(App& app) {
    if (MainWindow* window = app.windows.mainWindow())
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
}

// The question about unsaved changes comes first; when it returns false, the current document and
// its history stay untouched.
void NewCommand(App& app) {
    if (ConfirmSaveChanges(app.documents, app.settings, app.windows))
        NewDocument(app.documents, app.windows);
}

QWidget* Owner(const App& app) {
    return app.windows.ownerWindow();
}

// The edit dialog of the Home channel or a VFO, as one step named after the channel.
void EditChannelStep(App& app, int channel) {
    // A full copy, because the dialog changes the current document in place and the step needs the
    // state before it.
    const RadioDocument before = app.documents.currentDocument;
    DoEditChannel(app.documents, app.settings, app.runState, Owner(app), channel);
    // Channel numbers above 0 get the word "Memory" before their label; the others are named by
    // the label alone. The label comes from the copy, so an edit cannot alter the name of its own
    // step. An edit that changed nothing records no step.
    app.documents.recordStep("Edit " + std::string(channel > 0 ? "Memory " : "") +
                                 ChannelLabel(before, channel),
                             before);
}

// After a command that left the panel alone, a panel change the user made before it is still
// to be taken in, and Undo still offers it.
void ShowUndoState(const App& app, bool available) {
    MainWindow* window = app.windows.mainWindow();
    if (window == nullptr)
        return;
    const MainPanel* panel = app.windows.panel();
    // The pending check applies when undo is being offered. With available false, as while a
    // command runs, a waiting panel change does not bring Undo back.
    if (available && panel != nullptr && panel->changePending())
        window->showPanelChangePending();
    else
        window->showUndoState(app.documents.history, available);
}

// Reads text and state from the main window's own action, so the table's menu says the same as the
// main menu. Without a window or action it falls back to a plain, disabled item.
channels::MenuItemState EditMenuItem(const App& app, int command) {
    const MainWindow* window = app.windows.mainWindow();
    const QAction* action = window != nullptr ? window->commandAction(command) : nullptr;
    if (action == nullptr) {
        return {command == kUndo ? QStringLiteral("&Undo") : QStringLiteral("&Redo"), false};
    }
    return {action->text(), action->isEnabled()};
}

void ShowChannelTable(App& app) {
    const channels::EditOptions options{.debug = app.settings.debug,
                                        .allowAnyFrequency =
                                            app.settings.fromProfile.AllowAnyFrequency};
    // The callbacks hold app by reference, so it must outlive the table's use of them. Undo and
    // Redo go through DispatchCommand rather than straight to the documents, which takes in the
    // panel first and refreshes the title afterwards.
    channels::ShowChannelTable(
        Owner(app),
        {app.documents, app.runState.bandMemory, options, &app.settings.profile,
         [&app] {
             ShowUndoState(app, true);
             ShowTitle(app.documents, app.windows);
         },
         [&app] { DispatchCommand(app, kUndo); }, [&app] { DispatchCommand(app, kRedo); },
         [&app] { return EditMenuItem(app, kUndo); }, [&app] { return EditMenuItem(app, kRedo); }});
}

// Each command is handed the parts of the program it works on.
constexpr std::array<CommandEntry, 40> kCommands = {{
    {kAbout, false, [](App& app) { ShowAboutBox(Owner(app)); }},
    {kBankAllocation, false,
     [](App& app) { channels::DoBankAllocation(Owner(app), app.documents); }, "Bank allocation"},
    {kHome, true, [](App& app) { EditChannelStep(app, kHomeChannel); }},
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
    {kGetData, false,
     [](App& app) { GetDataFromRadio(app.documents, app.settings, app.serialLink, app.windows); },
     "Get data"},
    {kSendData, true,
     [](App& app) { SendDataToRadio(app.documents, app.settings, app.serialLink, Owner(app)); }},
    {kComPortSetup, false,
     [](App& app) { RunPortSetup(app.settings, app.serialLink, Owner(app)); }},
    {kVerifyRadio, true,
     [](App& app) { VerifyRadio(app.documents, app.settings, app.serialLink, Owner(app)); }},
    {kVfoVhf, true, [](App& app) { EditChannelStep(app, kVhfVfoChannel); }},
    {kMenuEnables, true, [](App& app) { DoMenuEnables(app.documents, Owner(app)); },
     "Menu enables"},
    {kVfoUhf, true, [](App& app) { EditChannelStep(app, kUhfVfoChannel); }},
    {kVfo800, true, [](App& app) { EditChannelStep(app, k800VfoChannel); }},
    {kMemoryView, true,
     [](App& app) { DoMemoryList(app.documents, app.settings, app.runState, Owner(app)); },
     "Channel list"},
    {kMerge, true,
     [](App& app) {
         channels::DoMergeMemories(Owner(app), app.documents, app.runState.merge,
                                   app.documents.state.DataDirectory);
     },
     "Merge"},
    {kImportChannels, true,
     [](App& app) {
         channels::DoImportChannels(Owner(app), app.documents, app.runState.bandMemory,
                                    app.documents.state.DataDirectory,
                                    app.settings.fromProfile.AllowAnyFrequency);
     },
     "Import channels"},
    {kExportChannels, false,
     [](App& app) {
         channels::DoExportChannels(Owner(app), app.documents, app.documents.state.DataDirectory);
     }},
    {kPageCodes, true, [](App& app) { paging::ShowPageCodes(app.documents, Owner(app)); },
     "Page codes"},
    {kVfoSub, true, [](App& app) { EditChannelStep(app, kSubVfoChannel); }},
    {kPagingOptions, true, [](App& app) { paging::ShowPagingOptions(app.documents, Owner(app)); },
     "Paging options"},
    {kAutodial, true,
     [](App& app) { paging::ShowAutodial(app.documents, app.runState, Owner(app)); }, "Autodial"},
    // Undo and redo take a panel change in first, as a step of its own they can take back.
    {kUndo, true, UndoLastChange},
    {kRedo, true, RedoLastChange},
    // The table records a step for each of its own changes.
    {kChannelTable, false, ShowChannelTable},
    {kOpenBackup, false, [](App& app) { OpenBackup(app.documents, app.settings, app.windows); }},
    {kRecentFile1, false,
     [](App& app) { OpenRecentFile(app.documents, app.settings, app.windows, 0); }},
    {kRecentFile1 + 1, false,
     [](App& app) { OpenRecentFile(app.documents, app.settings, app.windows, 1); }},
    {kRecentFile1 + 2, false,
     [](App& app) { OpenRecentFile(app.documents, app.settings, app.windows, 2); }},
    {kRecentFile4, false,
     [](App& app) { OpenRecentFile(app.documents, app.settings, app.windows, 3); }},
    // The diagnostic commands copy the panel themselves.
    {kReferenceCopy, false, [](App& app) { ReferenceCopy(app.documents, app.windows); }},
    {kListDocument, false, [](App& app) { ListDocument(app.documents, app.windows); }},
    {kReferenceCompare, false, [](App& app) { ReferenceCompare(app.documents, app.windows); }},
}};

} // namespace

// The span points at a constant array that lasts for the whole run, so callers may keep it.
std::span<const CommandEntry> CommandTable() {
    return kCommands;
}

bool DispatchCommand(App& app, int id) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.id != id)
            continue;
        Documents& documents = app.documents;
        // Must come before the copy below: otherwise the user's panel edits would count as part of
        // this command's change and be recorded under its name.
        if (entry.panelFirst)
            PanelToDocument(documents, app.windows);
        const RadioDocument before = documents.currentDocument;
        // Comparing this count afterwards shows whether the action started a fresh history, which
        // the documents alone cannot tell.
        const std::size_t resets = documents.history.resets();
        // Undo and redo are withdrawn while the action runs, so that a step is not taken back in
        // the middle of a change not yet recorded.
        ShowUndoState(app, false);
        entry.action(app);
        // A command that started a fresh history (Get data begins with New) changed the
        // document from the state it started with, not from the one before.
        const bool restarted = documents.history.resets() != resets;
        // For Get data the history restarts with the new document, so the step leads from that
        // document to the data received, and Undo returns to the new document. Using the copy made
        // earlier would tie the step to a document the fresh history no longer holds.
        const RadioDocument from = restarted ? documents.history.current() : before;
        // Commands that record their own steps leave the history at the document.
        if (documents.currentDocument != documents.history.current() &&
            documents.currentDocument != from)
            documents.recordStep(entry.step ? entry.step : "Change", from);
        ShowUndoState(app, true);
        ShowTitle(documents, app.windows);
        return true;
    }
    // No entry has this id: nothing was run, and neither the undo state nor the title was touched.
    return false;
}

// Meant to be run through DispatchCommand, whose entry has panelFirst set; called directly, it
// would undo without first taking in a pending panel change. With nothing to undo, the title is
// left alone.
void UndoLastChange(App& app) {
    if (app.documents.undo())
        UpdateTitle(app.documents, app.windows);
}

void RedoLastChange(App& app) {
    // A panel change taken in just before counts as a new edit.
    if (app.documents.redo())
        UpdateTitle(app.documents, app.windows);
}

} // namespace zelmora::shell
