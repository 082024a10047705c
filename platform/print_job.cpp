/*
 * Lays text lines out on pages, draws them on a paged device copy by copy or page by page, and can
 * make a PDF of the result. printLines does the drawing and tells the monitor of copies, pages and
 * lines as it goes. printLinesToPdf runs it on a writer that fills a memory buffer, and only a job
 * reported as Printed goes on to SavePdf, which writes to the target path.
 */
#include "platform/print_job.h"

#include "model/file_io.h"
#include "platform/fs_path.h"
#include "platform/page_layout.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace zelmora::platform {
namespace {

// A device or pipe (standard output, say) is written as it is; a file is replaced whole.
PrintOutcome SavePdf(const QString& path, const QByteArray& pdf) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly)) {
            return PrintOutcome::StartFailed;
        }
        // QFile buffers, so a write can be accepted and still fail later; hence the flush, and the
        // error check after close.
        const bool written = device.write(pdf) == pdf.size() && device.flush();
        device.close();
        return written && device.error() == QFileDevice::NoError ? PrintOutcome::Printed
                                                                 : PrintOutcome::EndFailed;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pdf.constData());
    switch (
        SaveFileReplacing(ToFsPath(path), {bytes, static_cast<std::size_t>(pdf.size())}).status) {
    case SaveStatus::Saved:
        return PrintOutcome::Printed;
    case SaveStatus::CannotCreate:
        return PrintOutcome::StartFailed;
    case SaveStatus::WriteFailed:
        break;
    }
    return PrintOutcome::EndFailed;
}

} // namespace

// printLines calls this after each body line. Event handlers therefore run in the middle of a job
// and must leave the device and the request's lines alone.
void ResponsivePrintMonitor::lineSent() {
    QCoreApplication::processEvents();
}

PrintOutcome printLines(QPagedPaintDevice& device, const PrintRequest& request,
                        PrintMonitor* monitor) {
    PrintMonitor idle;
    PrintMonitor& watch = monitor != nullptr ? *monitor : idle;
    const QFont font = request.font.value_or(listingPrintFont());

    QPainter painter;
    if (!painter.begin(&device)) {
        return PrintOutcome::StartFailed;
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const PageLayout layout(pageMetrics(device, font));
    // drawText wants the baseline, lineTop gives the top of the cell: at 600 dpi with an ascent of
    // 80 the first baseline is 300 + 80 = 380.
    const int ascent = painter.fontMetrics().ascent();
    const int copies = std::max(1, request.copies);

    // A page header takes its lines from every page, but always leaves one for the body.
    const int pageLines = std::max(1, layout.linesPerPage());
    // Page 1's header sets the height for all pages. On a page of one line the header is left out.
    const int headerLines =
        request.pageHeader ? std::min(static_cast<int>(request.pageHeader(1).size()), pageLines - 1)
                           : 0;
    const std::size_t perPage = static_cast<std::size_t>(pageLines - headerLines);
    // Rounds up: 60 lines a page with a 3-line header leave 57, so 120 lines take 3 pages, the
    // last with 6. No lines give 0 pages.
    const std::size_t pages = (request.lines.size() + perPage - 1) / perPage;

    // The device opens its first page itself; every later page is asked for.
    bool firstPage = true;
    const auto sendPage = [&](std::size_t index) {
        watch.pageStarted(static_cast<int>(index) + 1);
        // The flag spans copies: the first page of a second copy needs newPage too.
        if (!firstPage) {
            device.newPage(); // a page that cannot start shows as a short job, not here
        }
        firstPage = false;
        const auto lines = request.lines.subspan(
            index * perPage, std::min(perPage, request.lines.size() - index * perPage));
        int line = 0;
        if (headerLines > 0) {
            const std::vector<QString> header = request.pageHeader(static_cast<int>(index) + 1);
            for (int i = 0; i < headerLines && i < static_cast<int>(header.size()); ++i) {
                painter.drawText(layout.left(), layout.lineTop(line++) + ascent,
                                 header[static_cast<std::size_t>(i)]);
            }
            // A later header shorter than page 1's leaves blank lines, so the body starts at the
            // same height on each page.
            line = headerLines;
        }
        for (const QString& text : lines) {
            painter.drawText(layout.left(), layout.lineTop(line++) + ascent, text);
            watch.lineSent();
        }
    };
    // Two copies of three pages come out as 1 2 3 1 2 3 here, as 1 1 2 2 3 3 in the other branch.
    if (request.collate || copies == 1) {
        for (int copy = 1; copy <= copies && !watch.cancelRequested(); ++copy) {
            watch.copyStarted(copy, copies);
            for (std::size_t page = 0; page < pages; ++page) {
                sendPage(page);
            }
        }
    } else {
        for (std::size_t page = 0; page < pages && !watch.cancelRequested(); ++page) {
            for (int copy = 1; copy <= copies; ++copy) {
                watch.copyStarted(copy, copies);
                sendPage(page);
            }
        }
    }
    if (watch.cancelRequested()) {
        // Abort comes before end, which would otherwise finish the job normally.
        if (request.abortDevice) {
            request.abortDevice();
        }
        painter.end();
        return PrintOutcome::Cancelled;
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::EndFailed;
}

PrintOutcome printLinesToPdf(const QString& path, const PrintRequest& request,
                             const PdfOptions& options, PrintMonitor* monitor) {
    // Fonts need a QGuiApplication; a plain QCoreApplication would abort the process here.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return PrintOutcome::StartFailed;
    }
    // Made in memory first: the writer ignores failed writes to its file, and a job that fails
    // or is cancelled must not cost the user the file already there.
    QByteArray pdf;
    PrintOutcome outcome;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(options.dotsPerInch);
        // Without margins the layout's half inch counts from the paper's edge.
        writer.setPageLayout(
            QPageLayout(QPageSize(options.letterPaper ? QPageSize::Letter : QPageSize::A4),
                        options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(0, 0, 0, 0)));
        outcome = printLines(writer, request, monitor);
    }
    return outcome == PrintOutcome::Printed ? SavePdf(path, pdf) : outcome;
}

} // namespace zelmora::platform
