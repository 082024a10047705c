// Lines printed to real PDF files: pages, order, place on the page, copies, cancel, failures.
#include "platform/page_layout.h"
#include "platform/print_job.h"
#include "tests/platform/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

using testing::pdfPageCount;

// The tests that read printed text need pdftotext on the PATH. Outcome, page count and monitor
// events are checked without it wherever a test looks at them.
bool havePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The trailing "-" makes pdftotext write to standard output instead of a file beside the PDF. The
// exit status is not looked at, so a run that fails shows up as empty or short text in the
// caller's comparison.
QString runPdfToText(const QStringList& options, const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, one entry per line, blank lines dropped.
std::vector<QStringList> pdfPages(const QString& path) {
    std::vector<QStringList> pages;
    // pdftotext puts a form feed after each page, so a PDF of two pages splits into three pieces,
    // the last one empty.
    const QStringList texts =
        runPdfToText({QStringLiteral("-layout")}, path).split(QLatin1Char('\f'));
    for (const QString& text : texts) {
        QStringList lines;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                // -layout keeps the page's horizontal spacing as leading blanks, so lines are
                // trimmed before tests compare them with the text sent.
                lines << line.trimmed();
            }
        }
        // Drops the empty piece after the last form feed. A blank page vanishes too, so an index
        // here is a page index only while each page has text; pdfPageCount gives the real number
        // of pages.
        if (!lines.isEmpty()) {
            pages.push_back(lines);
        }
    }
    return pages;
}

// Copies and pages go into one list, so a test can compare how the two kinds of event interleave.
// Lines are only counted, which is enough to tell where a cancelled job stopped.
class RecordingMonitor : public PrintMonitor {
public:
    void copyStarted(int copy, int copies) override {
        events.push_back(QStringLiteral("copy %1/%2").arg(copy).arg(copies));
    }
    void pageStarted(int page) override { events.push_back(QStringLiteral("page %1").arg(page)); }
    void lineSent() override {
        ++linesSent;
        // The request is raised from inside a line's callback, in the middle of a page, and stays
        // raised. The default of -1 never matches, because the count is at least 1 here.
        if (linesSent == cancelAtLine) {
            cancelled = true;
        }
    }
    bool cancelRequested() const override { return cancelled; }

    QStringList events;
    int linesSent = 0;
    int cancelAtLine = -1;
    bool cancelled = false;
};

// Each test gets a folder of its own, removed with the fixture, so the same file name can be used
// in several tests.
class PrintToPdf : public ::testing::Test {
protected:
    // Lines per page on the PDF page the tests use (Letter, 600 dpi, no margins).
    static int linesPerPage() {
        // The writer serves only as a device to measure the font on. Its path is in the shared
        // temporary folder because a static function has no dir_ to use.
        QPdfWriter probe(QDir(QDir::tempPath()).filePath(QStringLiteral("zelmora-probe.pdf")));
        probe.setResolution(600);
        probe.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0)));
        // The count is worked out from the font as measured on this machine, not written as a
        // number, so the tests hold whichever font is installed. They build their line counts on
        // it, such as 2 * perPage + 1.
        return PageLayout(pageMetrics(probe, listingPrintFont())).linesPerPage();
    }

    // Numbered from 1, so the first and last text on a page tell which lines it holds. The word at
    // the end makes a line that was cut short differ from a whole one.
    static std::vector<QString> numberedLines(int count) {
        std::vector<QString> lines;
        for (int i = 1; i <= count; ++i) {
            lines.push_back(QStringLiteral("line%1 end").arg(i));
        }
        return lines;
    }

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

TEST_F(PrintToPdf, PagesBreakAfterTheLastLineThatFitsAndKeepTheOrder) {
    const int perPage = linesPerPage();
    ASSERT_GT(perPage, 40); // eleven inches less one, in ten-point lines
    const auto lines = numberedLines(2 * perPage + 1);
    RecordingMonitor monitor;
    ASSERT_EQ(printLinesToPdf(path("listing.pdf"), {lines}, {}, &monitor), PrintOutcome::Printed);
    EXPECT_EQ(pdfPageCount(path("listing.pdf")), 3);
    EXPECT_EQ(monitor.events, (QStringList{QStringLiteral("copy 1/1"), QStringLiteral("page 1"),
                                           QStringLiteral("page 2"), QStringLiteral("page 3")}));
    // Skipped only here, so the page count and the events are still checked on a machine without
    // the tool.
    if (!havePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) not installed: text not checked";
    }
    const auto pages = pdfPages(path("listing.pdf"));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), perPage);
    EXPECT_EQ(pages[0].front(), QStringLiteral("line1 end"));
    EXPECT_EQ(pages[0].back(), QStringLiteral("line%1 end").arg(perPage));
    EXPECT_EQ(pages[1].front(), QStringLiteral("line%1 end").arg(perPage + 1));
    EXPECT_EQ(pages[2], QStringList{QStringLiteral("line%1 end").arg(2 * perPage + 1)});
}

TEST_F(PrintToPdf, TextStartsHalfAnInchInAndStepsByTheFontsLineStep) {
    // Nothing but the positions is tested here, so without the tool there is no point in printing
    // at all.
    if (!havePdfToText()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) not installed";
    }
    const std::vector<QString> lines{QStringLiteral("first"), QStringLiteral("second")};
    ASSERT_EQ(printLinesToPdf(path("place.pdf"), {lines}), PrintOutcome::Printed);
    // Word boxes in points (1/72 inch) from the page's top-left corner.
    const QString boxes = runPdfToText({QStringLiteral("-bbox")}, path("place.pdf"));
    // Matches word elements such as xMin="36.0" yMin="36.0" ...>first<. Captures 1 and 2 are the
    // top-left corner. The text must be lower-case letters only, which both sample words are.
    const QRegularExpression word(
        QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([a-z]+)<"));
    std::vector<std::pair<double, double>> corners;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto match = it.next();
        corners.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    ASSERT_EQ(corners.size(), 2u) << boxes.toStdString();
    // The first cell's top-left corner half an inch (36 points) in from both edges.
    EXPECT_NEAR(corners[0].first, 36.0, 0.5);
    EXPECT_NEAR(corners[0].second, 36.0, 0.5);
    // Both lines start in the same column, so the two numbers must agree exactly, not just within
    // a tolerance.
    EXPECT_DOUBLE_EQ(corners[1].first, corners[0].first);
    QPdfWriter probe(path("probe.pdf"));
    probe.setResolution(600);
    // The step is in device units of 1/600 inch and becomes points by 72 / 600: a step of 100
    // units would be 12 points. The probe's resolution must be the one divided by here.
    const double stepPoints = pageMetrics(probe, listingPrintFont()).lineStep * 72.0 / 600;
    EXPECT_NEAR(corners[1].second - corners[0].second, stepPoints, 0.2);
}

// One line more than a page holds makes two pages a copy, so three copies give six pages. The page
// number starts again at 1 with each copy.
TEST_F(PrintToPdf, CopiesFollowOneAnotherEachNumberedFromPageOne) {
    const int perPage = linesPerPage();
    const auto lines = numberedLines(perPage + 1);
    RecordingMonitor monitor;
    ASSERT_EQ(printLinesToPdf(path("copies.pdf"), {lines, 3}, {}, &monitor), PrintOutcome::Printed);
    EXPECT_EQ(pdfPageCount(path("copies.pdf")), 6);
    EXPECT_EQ(monitor.events, (QStringList{QStringLiteral("copy 1/3"), QStringLiteral("page 1"),
                                           QStringLiteral("page 2"), QStringLiteral("copy 2/3"),
                                           QStringLiteral("page 1"), QStringLiteral("page 2"),
                                           QStringLiteral("copy 3/3"), QStringLiteral("page 1"),
                                           QStringLiteral("page 2")}));
    if (havePdfToText()) {
        const auto pages = pdfPages(path("copies.pdf"));
        ASSERT_EQ(pages.size(), 6u);
        EXPECT_EQ(pages[2].front(), QStringLiteral("line1 end"));
        EXPECT_EQ(pages[5], QStringList{QStringLiteral("line%1 end").arg(perPage + 1)});
    }
}

// The print dialog's Collate box: two copies of two pages come out 1, 2, 1, 2 collated and
// 1, 1, 2, 2 not, each page numbered as in its copy.
TEST_F(PrintToPdf, CollateDecidesThePageOrderOfTheCopies) {
    const int perPage = linesPerPage();
    const auto lines = numberedLines(perPage + 1);
    const QString first = QStringLiteral("line1 end");
    const QString second = QStringLiteral("line%1 end").arg(perPage + 1);
    struct Case {
        bool collate;
        QStringList events;
        QStringList pageStarts; // the first line of each page of the PDF
    };
    // Without collating, the copy changes at each page, so its event is repeated before each one:
    // copy 1 and copy 2 are both announced twice.
    const Case cases[] = {
        {true,
         {QStringLiteral("copy 1/2"), QStringLiteral("page 1"), QStringLiteral("page 2"),
          QStringLiteral("copy 2/2"), QStringLiteral("page 1"), QStringLiteral("page 2")},
         {first, second, first, second}},
        {false,
         {QStringLiteral("copy 1/2"), QStringLiteral("page 1"), QStringLiteral("copy 2/2"),
          QStringLiteral("page 1"), QStringLiteral("copy 1/2"), QStringLiteral("page 2"),
          QStringLiteral("copy 2/2"), QStringLiteral("page 2")},
         {first, first, second, second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collate ? "collated" : "not collated");
        PrintRequest request{lines, 2};
        request.collate = c.collate;
        RecordingMonitor monitor;
        // Both cases print to the same path, so the second also replaces the PDF of the first.
        ASSERT_EQ(printLinesToPdf(path("order.pdf"), request, {}, &monitor), PrintOutcome::Printed);
        EXPECT_EQ(pdfPageCount(path("order.pdf")), 4);
        EXPECT_EQ(monitor.events, c.events);
        // Collating changes the order, not the amount: two copies of perPage + 1 lines either way.
        EXPECT_EQ(monitor.linesSent, 2 * static_cast<int>(lines.size()));
        if (havePdfToText()) {
            QStringList starts;
            // Each page returned has at least one line, because pdfPages leaves out pages without
            // text, so front() has something to return.
            for (const QStringList& page : pdfPages(path("order.pdf"))) {
                starts << page.front();
            }
            EXPECT_EQ(starts, c.pageStarts);
        }
    }
}

TEST_F(PrintToPdf, NotCollatedACancelFinishesThePagesCopiesThenDropsTheJob) {
    const int perPage = linesPerPage();
    const auto lines = numberedLines(perPage + 1);
    RecordingMonitor monitor;
    // The third line lies on page 1 of the first copy. The rest of that page and its second copy
    // still go out, 2 * perPage lines in all, and page 2 is never started.
    monitor.cancelAtLine = 3;
    bool aborted = false;
    PrintRequest request{lines, 2};
    request.collate = false;
    request.abortDevice = [&aborted] { aborted = true; };
    EXPECT_EQ(printLinesToPdf(path("cancelled.pdf"), request, {}, &monitor),
              PrintOutcome::Cancelled);
    EXPECT_EQ(monitor.linesSent, 2 * perPage);
    EXPECT_EQ(monitor.events, (QStringList{QStringLiteral("copy 1/2"), QStringLiteral("page 1"),
                                           QStringLiteral("copy 2/2"), QStringLiteral("page 1")}));
    EXPECT_TRUE(aborted);
    EXPECT_FALSE(QFile::exists(path("cancelled.pdf")));
}

TEST_F(PrintToPdf, CancelFinishesTheCopyThenDropsTheJob) {
    const auto lines = numberedLines(linesPerPage() + 5);
    RecordingMonitor monitor;
    monitor.cancelAtLine = 3;
    bool aborted = false;
    PrintRequest request{lines, 2};
    request.abortDevice = [&aborted] { aborted = true; };
    EXPECT_EQ(printLinesToPdf(path("cancelled.pdf"), request, {}, &monitor),
              PrintOutcome::Cancelled);
    EXPECT_EQ(monitor.linesSent, static_cast<int>(lines.size()));
    EXPECT_EQ(monitor.events, (QStringList{QStringLiteral("copy 1/2"), QStringLiteral("page 1"),
                                           QStringLiteral("page 2")}));
    // Both are expected of a dropped job: the device is told through abortDevice, and no part of a
    // PDF stays at the path.
    EXPECT_TRUE(aborted);
    EXPECT_FALSE(QFile::exists(path("cancelled.pdf")));
}

TEST_F(PrintToPdf, AnEmptyListGivesOneBlankPageAndAnUnwritablePathFailsToStart) {
    ASSERT_EQ(printLinesToPdf(path("empty.pdf"), {}), PrintOutcome::Printed);
    EXPECT_EQ(pdfPageCount(path("empty.pdf")), 1);
    // The missing folders are not created for the job; it fails before anything is printed.
    EXPECT_EQ(printLinesToPdf(path("no/such/folder/out.pdf"), {}), PrintOutcome::StartFailed);
}

// What is already at the path: a failed or cancelled job leaves it as it was and no file of its
// own; a device gets the bytes and a full one is a failure, not a success.
TEST_F(PrintToPdf, WhatIsAtThePathIsKeptUnlessTheWholeJobIsSaved) {
    struct Case {
        const char* name;
        QString target;
        bool cancel;
        PrintOutcome outcome;
        bool pdfAtTarget;
    };
    const QString old = path("old.pdf");
    const QString link = path("link.pdf");
    const QString folder = path("folder.pdf");
    // Writing to /dev/full fails for lack of space although the device opens, so that job is
    // expected to start and to fail at its end. A folder cannot be opened for writing, so there
    // the start fails.
    const Case cases[] = {
        {"over an old file", old, false, PrintOutcome::Printed, true},
        {"cancelled over an old file", old, true, PrintOutcome::Cancelled, false},
        {"through a symbolic link", link, false, PrintOutcome::Printed, true},
        {"a folder", folder, false, PrintOutcome::StartFailed, false},
        {"a device without space", QStringLiteral("/dev/full"), false, PrintOutcome::EndFailed,
         false},
    };
    const auto lines = numberedLines(linesPerPage() + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files are set up anew for each case, because a case that prints replaces the
        // contents the next one relies on.
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : {old, path("linked.pdf")}) {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("old");
        }
        // Removes the link itself, not the file it points to. QFile::link does not overwrite an
        // existing name, so the link of the case before has to go first.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(path("linked.pdf"), link));
        RecordingMonitor monitor;
        monitor.cancelAtLine = c.cancel ? 1 : -1;

        EXPECT_EQ(printLinesToPdf(c.target, {lines}, {}, &monitor), c.outcome);

        // The page count is read through the link in the link's case, and the link must still be
        // one below. Together they show that the PDF went into linked.pdf and did not take the
        // link's place.
        if (c.pdfAtTarget) {
            EXPECT_EQ(pdfPageCount(c.target), 2);
        } else if (c.target == old) {
            QFile kept(old);
            EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "old");
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        // Hidden files are listed too, so a temporary file left behind by a job is counted. The
        // three expected are old.pdf, linked.pdf and link.pdf; the folder is not among them.
        const QStringList files =
            QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_EQ(files.size(), 3) << files.join(u' ').toStdString();
    }
}

} // namespace
} // namespace zelmora::platform
