/*
 * Turns the current document into text lines and sends them to a printer or a preview. The two
 * printing commands share one helper, which asks for the printer, opens the progress window,
 * prints with a monitor tied to that window and reports a failed start or end. The preview goes
 * without the dialog and the progress window and draws on the printer it is handed. Each command
 * keeps its lines in a local variable that the print callbacks refer to, so that variable must
 * live until the helper or the preview returns.
 */
#include "channels/print_memories.h"

#include "channels/channel_table_print.h"
#include "channels/printing_form.h"
#include "model/memory_listing.h"
#include "platform/control_binding.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "platform/page_layout.h"
#include "platform/print_dialog.h"
#include "session/documents.h"

#include <QPrinter>
#include <QStringList>
#include <functional>
#include <vector>

namespace zelmora::channels {
namespace {

// The listing as the lines a printer draws; nothing after "Out of memory".
std::optional<std::vector<QString>> Listing(const Documents& documents) {
    const auto lines = BuildMemoryListing(documents.currentDocument,
                                          documents.state.CurrentFileName.toStdString());
    // A missing result is the one failure handled here. The user has been told by the time the
    // callers see the empty value, so they return without a message of their own.
    if (!lines) {
        platform::showMessage(nullptr, QStringLiteral("Out of memory"), QStringLiteral("Zelmora"),
                              platform::MessageIcon::Stop);
        return std::nullopt;
    }
    std::vector<QString> shown;
    shown.reserve(lines->size());
    for (const std::string& line : *lines) {
        shown.push_back(QString::fromStdString(line));
    }
    return shown;
}

// `text` is read as Latin-1. The number in it tells a job that could not start (2) from one that
// could not be ended (3).
void PrintingFailed(const char* text) {
    platform::showMessage(nullptr, QString::fromLatin1(text), QStringLiteral("ERROR"),
                          platform::MessageIcon::Stop);
}

// Shows the progress in the printing window, keeps the windows answering and takes its Cancel.
class PrintingMonitor final : public platform::ResponsivePrintMonitor {
public:
    // Keeps a reference to the form, so the form must outlive the monitor.
    explicit PrintingMonitor(PrintingForm& form) : form_(form) {}
    void copyStarted(int copy, int copies) override {
        // With a single copy the copy line stays blank, as the template gives it no text.
        if (copies > 1) {
            form_.showCopy(copy, copies);
        }
    }
    void pageStarted(int page) override { form_.showPage(page); }
    bool cancelRequested() const override {
        // The base class is asked only while the form's own flag is unset; either one is enough to
        // stop the job.
        return form_.aborted() || ResponsivePrintMonitor::cancelRequested();
    }

private:
    PrintingForm& form_;
};

// The print dialog, then the job with the printing window showing its progress; `prepare`
// fills in what is printed and how (the copies and their order are the dialog's).
void PrintWithProgress(QWidget* owner, const Documents& documents, QPrinter& printer,
                       const std::function<void(platform::PrintRequest&)>& prepare) {
    printer.setDocName(documents.state.CurrentFileName);
    const std::optional<platform::PrinterChoice> choice = platform::choosePrinter(owner, printer);
    // No printer chosen ends the command quietly, before the progress window exists and before
    // `prepare` has run.
    if (!choice) {
        return;
    }
    PrintingForm form(documents.state.CurrentFileName);
    // The lambda limits the life of `blocked`: it is gone on return, before the switch below can
    // show a message on top of a blocked owner.
    const platform::PrintOutcome outcome = [&] {
        const platform::InputBlocked blocked(owner); // only the printing window takes input
        platform::openModeless(form, owner);
        PrintingMonitor monitor(form);
        platform::PrintRequest request;
        // Runs before the copies and their order are filled in, so the user's choice in the dialog
        // wins over anything set by `prepare`.
        prepare(request);
        request.copies = choice->copies;
        request.collate = choice->collate;
        const platform::PrintOutcome printed =
            platform::printLinesOnPrinter(printer, request, &monitor);
        form.endDialog(0);
        return printed;
    }();
    switch (outcome) {
    case platform::PrintOutcome::StartFailed:
        PrintingFailed("Printing Failed (2).");
        break;
    case platform::PrintOutcome::EndFailed:
        PrintingFailed("Printing Failed (3)");
        break;
    case platform::PrintOutcome::Printed:
    case platform::PrintOutcome::Cancelled:
        break;
    }
}

} // namespace

void DoPrintMemories(QWidget* owner, const Documents& documents) {
    // Built before the print dialog, so a listing that cannot be made never asks for a printer.
    const auto lines = Listing(documents);
    if (!lines) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    PrintWithProgress(owner, documents, printer,
                      [&](platform::PrintRequest& request) { request.lines = *lines; });
}

void DoPrintChannelTable(QWidget* owner, const Documents& documents) {
    const TablePrintout printout = ChannelTablePrintout(
        documents.currentDocument, documents.state.CurrentFileName, PrintDate());
    QPrinter printer(QPrinter::HighResolution);
    // Has to be set before the helper, which opens the print dialog on this same printer.
    printer.setPageOrientation(QPageLayout::Landscape);
    PrintWithProgress(owner, documents, printer, [&](platform::PrintRequest& request) {
        request.lines = printout.rows;
        request.font = platform::listingPrintFont(kTablePrintPointSize);
        // The header depends on the page number, so it is passed as a function and made page by
        // page.
        request.pageHeader = [&printout](int page) { return printout.pageHeader(page); };
    });
}

void DoPrintPreview(QWidget* owner, const Documents& documents) {
    const auto lines = Listing(documents);
    if (!lines) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documents.state.CurrentFileName);
    // The request is built inside the callback, so each call draws the whole listing on the
    // printer passed in.
    platform::previewPrint(owner, printer, [&](QPrinter& target) {
        platform::PrintRequest request;
        request.lines = *lines;
        // No print dialog has been asked here, so the number of copies is fixed.
        request.copies = 1;
        platform::printLinesOnPrinter(target, request);
    });
}

} // namespace zelmora::channels
