#pragma once
// File/Print and File/Print Preview: the memory listing of the current document on a printer,
// or shown page by page as it would print. The document is never changed by printing.

#include <QString>
#include <optional>

class QWidget;

namespace zelmora {
struct Documents;
}

namespace zelmora::channels {

void DoPrintMemories(QWidget* owner, const Documents& documents);
void DoPrintPreview(QWidget* owner, const Documents& documents);
// The channel table's Print table...: every column of every channel across landscape pages,
// each with the file name, the date and its number, through the same print dialog and
// printing window.
void DoPrintChannelTable(QWidget* owner, const Documents& documents);

} // namespace zelmora::channels
