#pragma once
// The main window's channel import and export: a file dialog, the channel CSV, and a box that
// lists the refused rows and the warnings. An import is one change of the document.

class QString;
class QWidget;

namespace zelmora {
struct BandMemory;
struct Documents;
} // namespace zelmora

namespace zelmora::channels {

void DoImportChannels(QWidget* owner, Documents& documents, BandMemory& bandMemory,
                      const QString& dataDirectory, bool allowAnyFrequency);
void DoExportChannels(QWidget* owner, const Documents& documents, const QString& dataDirectory);

} // namespace zelmora::channels
