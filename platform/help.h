#pragma once
// The help window: HTML pages shipped with the program, a contents page, a keyword search and
// one page for each help context number of the dialogs.

class QWidget;

namespace zelmora::platform {

namespace help_context {
inline constexpr int kRead = 102;
inline constexpr int kWrite = 103;
inline constexpr int kWriteCompleted = 104;
inline constexpr int kPageCodes = 105;
inline constexpr int kChannelList = 106;
inline constexpr int kEditMemory = 107;
inline constexpr int kAutodial = 108;
inline constexpr int kPagingOptions = 109;
inline constexpr int kMerge = 110;
inline constexpr int kEditVfo = 111;
inline constexpr int kBankAllocation = 118;
inline constexpr int kMenuEnables = 119;
} // namespace help_context

void showHelpContents(QWidget* owner);
void showHelpSearch(QWidget* owner); // the keyword search, with an empty key
void showHelpOnHelp(QWidget* owner); // "How to Use Help"
void showHelpContext(QWidget* owner, int context);
void closeHelp(); // the program no longer needs help

// The page the help window shows now, or empty when it is closed (for tests).
QString currentHelpPage();

} // namespace zelmora::platform
