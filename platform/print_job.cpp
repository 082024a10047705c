#include "platform/print_job.h"

#include "platform/page_layout.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace zelmora::platform {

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
    const int ascent = painter.fontMetrics().ascent();
    const int copies = std::max(1, request.copies);

    // The device opens its first page itself; every later page is asked for.
    bool firstPage = true;
    for (int copy = 1; copy <= copies && !watch.cancelRequested(); ++copy) {
        watch.copyStarted(copy, copies);
        int page = 0;
        int line = 0;
        for (const QString& text : request.lines) {
            if (line == 0) {
                watch.pageStarted(++page);
                if (!firstPage) {
                    device.newPage(); // a page that cannot start shows as a short job, not here
                }
                firstPage = false;
            }
            painter.drawText(layout.left(), layout.lineTop(line) + ascent, text);
            watch.lineSent();
            if (++line == layout.linesPerPage()) {
                line = 0;
            }
        }
    }
    if (watch.cancelRequested()) {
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
    PrintOutcome outcome;
    {
        QPdfWriter writer(path);
        writer.setResolution(options.dotsPerInch);
        writer.setPageLayout(
            QPageLayout(QPageSize(options.letterPaper ? QPageSize::Letter : QPageSize::A4),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        outcome = printLines(writer, request, monitor);
    }
    // A file that could not be opened was never ours to remove.
    if (outcome == PrintOutcome::Cancelled || outcome == PrintOutcome::EndFailed) {
        QFile::remove(path);
    }
    return outcome;
}

} // namespace zelmora::platform
