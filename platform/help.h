#pragma once
// The help window: HTML pages shipped with the program (help/pages, compiled in as resources),
// a contents page, a keyword search and one page for each help context number of the dialogs.
// The window stands beside the program, not blocked by its modal dialogs.

#include <QString>
#include <QStringList>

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
inline constexpr int kChannelTable = 120;   // a page of our own, beside the numbered ones
inline constexpr int kImportChannels = 121; // a page of our own too
} // namespace help_context

void showHelpContents(QWidget* owner);
void showHelpSearch(QWidget* owner);               // the keyword search, with an empty key
void showHelpOnHelp(QWidget* owner);               // "How to Use Help"
void showHelpContext(QWidget* owner, int context); // an unknown number shows the contents
void closeHelp(); // the program no longer needs help: the window closes

// The page the help window shows now, as its file name (e.g. "read.html"), or empty when the
// window is closed (for tests).
QString currentHelpPage();

// The pages that the search finds for a query (every word of it in the page's title, keywords
// or text), as file names, best first; an empty query gives the pages of the keyword index.
QStringList findHelpPages(const QString& key);

} // namespace zelmora::platform
