#pragma once
// Sends lines of text to a paged device (a printer, its preview, a PDF writer), laid out by
// PageLayout, copy after copy. QtGui only, so the command-line tool can write PDF files.

#include <QFont>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QPagedPaintDevice;

namespace zelmora::platform {

// Follows and steers a running job; the defaults watch nothing and never cancel.
class PrintMonitor {
public:
    virtual ~PrintMonitor() = default;
    virtual void copyStarted(int /*copy*/, int /*copies*/) {}
    virtual void pageStarted(int /*page*/) {} // numbered from 1 in every copy
    // Called after each line: the place to keep the windows alive while the job runs.
    virtual void lineSent() {}
    virtual bool cancelRequested() const { return false; }
};

// Keeps the windows answering while a job runs, so that a Cancel button can be pressed; the
// job stops as described at printLines once requestCancel() was called.
class ResponsivePrintMonitor : public PrintMonitor {
public:
    void lineSent() override;
    bool cancelRequested() const override { return cancelRequested_; }
    void requestCancel() { cancelRequested_ = true; }

private:
    bool cancelRequested_ = false;
};

enum class PrintOutcome {
    Printed,
    Cancelled,   // the job was dropped, not ended
    StartFailed, // the device would not start the document
    EndFailed,   // every page sent, but the device failed to finish the document
};

struct PrintRequest {
    std::span<const QString> lines;
    int copies = 1;
    bool collate = true; // else each page's copies one after another (1, 1, 2, 2, ...)
    std::optional<QFont> font = std::nullopt; // listingPrintFont() unless told otherwise
    std::function<void()> abortDevice = {};   // drops a started job (a printer's abort)
    // Lines set at the top of every page before its share of `lines` (a table's title, page
    // number and column titles); none when unset.
    std::function<std::vector<QString>(int page)> pageHeader = {};
};

// Collated, every copy is sent whole, its pages numbered from 1, and a cancel asked for during
// a copy lets that copy's lines go out and stops before the next. Not collated, each page is
// sent as often as there are copies before the next page, and a cancel stops before the next
// page. A cancelled job is then dropped through abortDevice instead of being ended. An empty list
// still gives one blank page, as a device cannot end a document without one.
PrintOutcome printLines(QPagedPaintDevice& device, const PrintRequest& request,
                        PrintMonitor* monitor = nullptr);

struct PdfOptions {
    int dotsPerInch = 600;
    bool letterPaper = true; // else A4
    bool landscape = false;  // a wide table
};

// Writes the job to a PDF file, the whole page being the printable area. Needs a
// QGuiApplication (the offscreen platform will do; without one the job fails to start), no
// display and no printer. The file is saved whole once the job is done (SaveFileReplacing), so
// a job cancelled or failed leaves no file of its own and any old one as it was; a device such
// as standard output is written directly.
PrintOutcome printLinesToPdf(const QString& path, const PrintRequest& request,
                             const PdfOptions& options = {}, PrintMonitor* monitor = nullptr);

} // namespace zelmora::platform
