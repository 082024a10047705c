/*
 * Holds the menus as flat constant tables, one row per item: its menu, its submenu or null, its
 * text and the command number to dispatch. Rows belong together by the menu text they share, and
 * their order is the order of the items. A row with null text and number 0 separates groups; 0 is
 * no command number. The recent file commands have no rows here.
 */
#include "shell/main_menu.h"

#include "shell/commands.h"

#include <array>

namespace zelmora::shell {
namespace {

using namespace command;

// The letter after & is the item's keyboard mnemonic and should be unique within its menu. That is
// why V&FO uses F: &View already has V in the Memory menu.
constexpr const char* kFile = "&File";
constexpr const char* kEdit = "&Edit";
constexpr const char* kRadio = "&Radio";
constexpr const char* kMemory = "&Memory";
constexpr const char* kVfo = "V&FO";
constexpr const char* kPaging = "&Paging";
// Not called kAutodial, since that would hide the command number of the same name, which the table
// below needs.
constexpr const char* kAutodialMenu = "&Autodial";
constexpr const char* kOther = "&Other";
constexpr const char* kHelp = "&Help";

// The count must follow the rows: one row too many fails to compile, but one too few leaves an
// empty entry at the end without an error.
constexpr std::array<MenuEntry, 37> kMainMenu = {{
    {kFile, nullptr, "&New", kNew},
    {kFile, nullptr, "&Open...", kOpen},
    {kFile, nullptr, "&Save", kSave},
    {kFile, nullptr, "Save &As...", kSaveAs},
    {kFile, nullptr, "&Print", kPrint},
    {kFile, nullptr, "Print Pre&view...", kPrintPreview},
    {kFile, nullptr, nullptr, 0},
    {kFile, nullptr, "E&xit", kExit},
    // The main window names the step after "&Undo" and "&Redo".
    {kEdit, nullptr, "&Undo", kUndo},
    {kEdit, nullptr, "&Redo", kRedo},
    {kRadio, nullptr, "&Get data from...", kGetData},
    {kRadio, nullptr, "&Send data to...", kSendData},
    {kRadio, nullptr, "&Verify radio...", kVerifyRadio},
    {kRadio, nullptr, "&Com port setup...", kComPortSetup},
    {kRadio, nullptr, "Open &backup...", kOpenBackup},
    {kMemory, nullptr, "&View", kMemoryView},
    {kMemory, nullptr, "Channel &table...", kChannelTable},
    {kMemory, nullptr, "&Merge from...", kMerge},
    {kMemory, nullptr, "&Import channels...", kImportChannels},
    {kMemory, nullptr, "E&xport channels...", kExportChannels},
    {kMemory, nullptr, nullptr, 0},
    {kMemory, kVfo, "VHF...", kVfoVhf},
    {kMemory, kVfo, "&UHF ...", kVfoUhf},
    {kMemory, kVfo, "&800 MHz...", kVfo800},
    {kMemory, kVfo, "&Sub", kVfoSub},
    {kMemory, nullptr, "&Home (call)...", kHome},
    {kMemory, nullptr, nullptr, 0},
    {kMemory, nullptr, "&Bank Allocation...", kBankAllocation},
    {kPaging, nullptr, "&Code memories...", kPageCodes},
    {kPaging, nullptr, "&Options...", kPagingOptions},
    {kAutodialMenu, nullptr, "&View...", kAutodial},
    {kOther, nullptr, "&Menu enables...", kMenuEnables},
    {kHelp, nullptr, "&Contents", kHelpContents},
    {kHelp, nullptr, "&Search for Help on...", kHelpSearch},
    {kHelp, nullptr, "&How to Use Help", kHelpOnHelp},
    {kHelp, nullptr, nullptr, 0},
    {kHelp, nullptr, "&About...", kAbout},
}};

// Kept apart from the main table so that a caller can leave these out. The rows carry the same
// kFile text, which places them in the File menu.
constexpr std::array<MenuEntry, 3> kDebugMenu = {{
    {kFile, nullptr, "&1 List Doc", kListDocument},
    {kFile, nullptr, "&2 Reference Copy", kReferenceCopy},
    {kFile, nullptr, "&3 Reference Compare", kReferenceCompare},
}};

} // namespace

// The span points at a table with static storage, so it stays valid for the whole run and callers
// needn't copy it.
std::span<const MenuEntry> MainMenuEntries() {
    return kMainMenu;
}
std::span<const MenuEntry> DebugMenuEntries() {
    return kDebugMenu;
}

} // namespace zelmora::shell
