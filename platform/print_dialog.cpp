/*
 * Puts the print and preview dialogs on screen, or answers them from queues in one record shared
 * by the whole process, and runs line jobs on a QPrinter. Queuing an answer turns scripting on;
 * from then on both dialog functions still build the Qt dialog and record what it offered, but do
 * not exec it. A scripted acceptance points the printer at a PDF file, so a job that follows runs
 * for real.
 */
#include "platform/print_dialog.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <deque>

namespace zelmora::platform {
namespace {

struct Seam {
    bool scripted = false;
    std::deque<testing::PrintDialogAnswer> printAnswers;
    std::deque<bool> previewAnswers;
    std::vector<testing::ShownPrintDialog> shownPrintDialogs;
    std::vector<testing::ShownPreview> shownPreviews;
};

Seam& seam() {
    static Seam s;
    return s;
}

void setUpPrintDialog(QPrintDialog& dialog, QPrinter& printer) {
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setPrintRange(QPrinter::AllPages);
    // Replaces the whole option set, so page range and selection, not named here, are off.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
}

} // namespace

std::optional<PrinterChoice> choosePrinter(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    setUpPrintDialog(dialog, printer);
    Seam& s = seam();
    if (s.scripted) {
        s.shownPrintDialogs.push_back({owner, printer.copyCount(), printer.collateCopies(),
                                       dialog.testOption(QAbstractPrintDialog::PrintPageRange),
                                       dialog.testOption(QAbstractPrintDialog::PrintSelection)});
        if (s.printAnswers.empty()) {
            return std::nullopt;
        }
        const testing::PrintDialogAnswer answer = s.printAnswers.front();
        s.printAnswers.pop_front();
        if (!answer.accept) {
            return std::nullopt;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.pdfFile);
        return PrinterChoice{std::max(1, answer.copies), answer.collate};
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The job prints the copies itself, in the order chosen; the printer must not multiply them
    // again.
    const PrinterChoice choice{std::max(1, printer.copyCount()), printer.collateCopies()};
    // Comes after the choice is read: reset earlier, three copies chosen would be returned as one.
    printer.setCopyCount(1);
    return choice;
}

bool previewPrint(QWidget* owner, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, owner);
    // The lambda holds `paint` by reference, which lasts because the dialog ends before this
    // function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter* target) { paint(*target); });
    Seam& s = seam();
    if (!s.scripted) {
        return dialog.exec() == QDialog::Accepted;
    }
    // The real preview draws its pages without being shown.
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
    if (view != nullptr) {
        // Makes the view ask for its pages, so `paint` runs here and the page count recorded below
        // is a real one.
        view->updatePreview();
    }
    s.shownPreviews.push_back({owner, view != nullptr ? view->pageCount() : -1});
    const bool print = !s.previewAnswers.empty() && s.previewAnswers.front();
    if (!s.previewAnswers.empty()) {
        s.previewAnswers.pop_front();
    }
    if (print) {
        // Does what the real dialog does when the user prints: a second run, on the printer
        // itself.
        paint(printer);
    }
    return print;
}

PrintOutcome printLinesOnPrinter(QPrinter& printer, PrintRequest request, PrintMonitor* monitor) {
    // `request` is this function's own copy, so the caller's hook stays untouched; the reference
    // to `printer` is needed only during the call below.
    request.abortDevice = [&printer] { printer.abort(); };
    const PrintOutcome outcome = printLines(printer, request, monitor);
    if (outcome == PrintOutcome::Cancelled && printer.outputFormat() == QPrinter::PdfFormat &&
        !printer.outputFileName().isEmpty()) {
        QFile::remove(printer.outputFileName());
    }
    return outcome;
}

namespace testing {

void queuePrintDialogAnswer(const PrintDialogAnswer& answer) {
    seam().scripted = true;
    seam().printAnswers.push_back(answer);
}

void queuePreviewAnswer(bool print) {
    seam().scripted = true;
    seam().previewAnswers.push_back(print);
}

void scriptPrintDialogs(bool on) {
    seam().scripted = on;
}

const std::vector<ShownPrintDialog>& shownPrintDialogs() {
    return seam().shownPrintDialogs;
}

const std::vector<ShownPreview>& shownPreviews() {
    return seam().shownPreviews;
}

// Leaves the scripting switch as it is: while on, the next dialog finds no answer and counts as
// cancelled.
void clearShownPrintDialogs() {
    seam().printAnswers.clear();
    seam().previewAnswers.clear();
    seam().shownPrintDialogs.clear();
    seam().shownPreviews.clear();
}

} // namespace testing
} // namespace zelmora::platform
