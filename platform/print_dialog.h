#pragma once
// The print dialog, the print preview and printing on a QPrinter, with a test seam like the
// file dialogs': a test answers the dialogs in advance and reads back what they offered.

#include "platform/print_job.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace zelmora::platform {

struct PrinterChoice {
    int copies = 1;
    bool collate = true;
    bool operator==(const PrinterChoice&) const = default;
};

// Asks for the printer and the number of copies: one copy preset, collated, no page range or
// selection to choose. On OK `printer` is set up for the chosen printer and holds one copy:
// the copies, and their order, are the job's to print (PrintRequest::copies and collate), each
// copy's pages numbered from 1. Returns what was chosen, or nothing when the user cancelled.
std::optional<PrinterChoice> choosePrinter(QWidget* owner, QPrinter& printer);

// Shows what `paint` draws on `printer`, page by page. When the user prints from the preview,
// `paint` runs once more on the printer itself; returns whether that happened.
bool previewPrint(QWidget* owner, QPrinter& printer, const std::function<void(QPrinter&)>& paint);

// printLines on a printer: a cancelled job is dropped by the printer (and a PDF it was writing
// removed) instead of being ended.
PrintOutcome printLinesOnPrinter(QPrinter& printer, PrintRequest request,
                                 PrintMonitor* monitor = nullptr);

namespace testing {

struct PrintDialogAnswer {
    bool accept = true;
    int copies = 1;
    QString pdfFile; // on accept the printer writes this PDF file: a real job without a printer
    bool collate = true;
};

struct ShownPrintDialog {
    QWidget* owner;
    int presetCopies;
    bool collate;
    bool offersPageRange;
    bool offersSelection;
};

struct ShownPreview {
    QWidget* owner;
    int pages; // what the preview showed, drawn by the real preview widget
};

// From the first call on, the dialogs are not shown: each takes the next queued answer, or,
// with none queued, is cancelled (the preview: closed without printing).
void queuePrintDialogAnswer(const PrintDialogAnswer& answer);
void queuePreviewAnswer(bool print);
void scriptPrintDialogs(bool on); // off: real dialogs again
const std::vector<ShownPrintDialog>& shownPrintDialogs();
const std::vector<ShownPreview>& shownPreviews();
void clearShownPrintDialogs(); // also drops answers not used yet

} // namespace testing
} // namespace zelmora::platform
