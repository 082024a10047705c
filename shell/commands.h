#pragma once
// The main window's commands: their numbers (kept from the menu resource), whether the panel is
// copied into the document first, and the one dispatch through which every menu item runs.

#include <span>

namespace zelmora::shell {

struct App;

namespace command {
inline constexpr int kAbout = 1;
inline constexpr int kBankAllocation = 2;
inline constexpr int kHome = 3;
inline constexpr int kNew = 4;
inline constexpr int kOpen = 5;
inline constexpr int kSave = 6;
inline constexpr int kSaveAs = 7;
inline constexpr int kPrint = 8;
inline constexpr int kPrintPreview = 9; // added to the menu: File > Print Preview
inline constexpr int kExit = 101;
inline constexpr int kHelpContents = 102;
inline constexpr int kHelpSearch = 103;
inline constexpr int kHelpOnHelp = 104;
inline constexpr int kGetData = 105;
inline constexpr int kSendData = 106;
inline constexpr int kComPortSetup = 107;
inline constexpr int kVfoVhf = 108;
inline constexpr int kMenuEnables = 109;
inline constexpr int kVfoUhf = 110;
inline constexpr int kVfo800 = 111;
inline constexpr int kMemoryView = 112;
inline constexpr int kMerge = 113;
inline constexpr int kPageCodes = 114;
inline constexpr int kVfoSub = 115;
inline constexpr int kPagingOptions = 116;
inline constexpr int kAutodial = 117;
inline constexpr int kImportChannels = 118;
inline constexpr int kExportChannels = 119;
inline constexpr int kVerifyRadio = 130; // added to the menu: Radio > Verify radio
// Added to the menu: the Edit menu and Radio > Open backup.
inline constexpr int kUndo = 140;
inline constexpr int kRedo = 141;
inline constexpr int kOpenBackup = 142;
// Added to the menu: the recently used files in the File menu, the first to the fourth.
inline constexpr int kRecentFile1 = 151;
inline constexpr int kRecentFile4 = 154;
inline constexpr int kChannelTable = 143; // added to the menu: Memory > Channel table
inline constexpr int kReferenceCopy = 901;
inline constexpr int kListDocument = 902;
inline constexpr int kReferenceCompare = 903;
} // namespace command

struct CommandEntry {
    int id;
    // Copy the panel into the current document before the action, so that a dialog that copies
    // the document sees what the panel shows.
    bool panelFirst;
    // Unpacks the program into the parts the command takes.
    void (*action)(App&);
    // The name of the undo step when the command changes the document ("Merge"); null for the
    // commands that record their own steps or never change it.
    const char* step = nullptr;
};

std::span<const CommandEntry> CommandTable();

// Runs a menu command; false for a number that is no command of the main window. A change the
// command makes to the current document becomes one undo step; the Edit menu is greyed while
// the command (and any dialog it shows) runs.
bool DispatchCommand(App& app, int id);

// Undo and redo of the current document (the Edit menu); the panel shows the restored document.
void UndoLastChange(App& app);
void RedoLastChange(App& app);

} // namespace zelmora::shell
