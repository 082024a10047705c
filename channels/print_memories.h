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

} // namespace zelmora::channels
