// The print dialog and preview through their seam, and jobs on a real QPrinter writing PDF.
#include "platform/page_layout.h"
#include "platform/print_dialog.h"
#include "tests/platform/pdf_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

using testing::pdfPageCount;

// The tests run the print dialog, the preview and the print job on a QPrinter and judge most jobs
// by the PDF file: its page count, or its absence. Scripted tests queue answers and read the
// record of what was shown; real dialogs are modal, so a zero-delay timer set beforehand works
// them from inside their event loop. The dialog hands the number of copies to the job, which
// repeats the pages itself, and a monitor given to the job can stop it.
class CancelAtFirstLine : public PrintMonitor {
public:
    // The request comes with the first line, so the job is already under way when it is cancelled.
    void lineSent() override { cancelled_ = true; }
    bool cancelRequested() const override { return cancelled_; }

private:
    bool cancelled_ = false;
};

class PrintDialogs : public ::testing::Test {
protected:
    void SetUp() override { testing::clearShownPrintDialogs(); }
    // The record and the scripted mode outlast a test, and the tests of real dialogs need the mode
    // off.
    void TearDown() override {
        testing::clearShownPrintDialogs();
        testing::scriptPrintDialogs(false);
    }

    // One line more than a page of `printer` holds: two pages a copy.
    static std::vector<QString> twoPagesOf(QPrinter& printer) {
        // The capacity is measured on the same printer and with the listing font, so the count
        // holds for whatever paper and resolution it has.
        const int perPage = PageLayout(pageMetrics(printer, listingPrintFont())).linesPerPage();
        return std::vector<QString>(static_cast<std::size_t>(perPage) + 1, QStringLiteral("x"));
    }

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Each test has its own folder, which is deleted with the fixture together with the files in
    // it.
    QTemporaryDir dir_;
};

TEST_F(PrintDialogs, TheDialogOffersCopiesOnlyAndTheJobPrintsThemOnThePrinter) {
    QWidget owner;
    QPrinter printer;
    printer.setCopyCount(4); // left over from an earlier job
    printer.setCollateCopies(false);
    // The answer holds whether the dialog is accepted, the copies, and the file the printer is to
    // write.
    testing::queuePrintDialogAnswer({true, 3, path("printed.pdf")});
    const std::optional<PrinterChoice> choice = choosePrinter(&owner, printer);
    // The choice is dereferenced further down, so the test must stop here if there is none.
    ASSERT_EQ(choice, (PrinterChoice{3, true}));
    ASSERT_EQ(testing::shownPrintDialogs().size(), 1u);
    const testing::ShownPrintDialog& shown = testing::shownPrintDialogs()[0];
    EXPECT_EQ(shown.owner, &owner);
    // The dialog must start from one collated copy, whatever the printer was set to before.
    EXPECT_EQ(shown.presetCopies, 1);
    EXPECT_TRUE(shown.collate);
    EXPECT_FALSE(shown.offersPageRange);
    EXPECT_FALSE(shown.offersSelection);
    // The 3 copies are in the choice only. If the printer kept them too, both it and the job could
    // multiply the pages.
    EXPECT_EQ(printer.copyCount(), 1);

    const auto lines = twoPagesOf(printer);
    EXPECT_EQ(printLinesOnPrinter(printer, {lines, choice->copies}), PrintOutcome::Printed);
    // Two pages in each of 3 copies make 6.
    EXPECT_EQ(pdfPageCount(path("printed.pdf")), 6);
}

TEST_F(PrintDialogs, TheRealDialogHandsBackItsCopiesAndCollateAndLeavesThePrinterAtOne) {
    struct Case {
        bool accept;
        bool collate; // the box as the user leaves it
        std::optional<PrinterChoice> choice;
    };
    // The last case also enters 2 copies but rejects the dialog, so what was typed must not come
    // back.
    for (const Case c :
         {Case{true, true, PrinterChoice{2, true}}, Case{true, false, PrinterChoice{2, false}},
          Case{false, false, std::nullopt}}) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("real.pdf"));
        // Capturing the case by reference works because choosePrinter() blocks until the timer has
        // run, within the same round of the loop.
        QTimer::singleShot(0, [&c] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no print dialog shown";
                QApplication::activeModalWidget()->close();
                return;
            }
            QSpinBox* copies = nullptr;
            // The field belongs to Qt's own dialog, so it is looked for by a part of its object
            // name, in any case.
            for (QSpinBox* box : dialog->findChildren<QSpinBox*>()) {
                if (box->objectName().contains(QStringLiteral("copies"), Qt::CaseInsensitive)) {
                    copies = box;
                }
            }
            // The dialog has to be closed on failure as well, or choosePrinter() would wait for
            // ever.
            if (copies == nullptr) {
                ADD_FAILURE() << "the dialog has no copies field";
                dialog->reject();
                return;
            }
            EXPECT_EQ(copies->value(), 1);
            copies->setValue(2);
            QCheckBox* collate = nullptr;
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                if (box->objectName().contains(QStringLiteral("collate"), Qt::CaseInsensitive)) {
                    collate = box;
                }
            }
            if (collate == nullptr) {
                ADD_FAILURE() << "the dialog has no collate box";
                dialog->reject();
                return;
            }
            EXPECT_TRUE(collate->isChecked());
            collate->setChecked(c.collate);
            c.accept ? dialog->accept() : dialog->reject();
        });
        EXPECT_EQ(choosePrinter(nullptr, printer), c.choice);
        // The printer's copy count is checked only for an accepted dialog.
        if (c.accept) {
            EXPECT_EQ(printer.copyCount(), 1);
        }
    }
}

TEST_F(PrintDialogs, CancelledOrUnansweredDialogsGiveNothing) {
    QPrinter printer;
    testing::queuePrintDialogAnswer({false, 2, path("never.pdf")});
    EXPECT_EQ(choosePrinter(nullptr, printer), std::nullopt);
    // The queue is empty now. Scripted mode is still on, so this counts as cancelled and no real
    // dialog opens, yet it is recorded like the first.
    EXPECT_EQ(choosePrinter(nullptr, printer), std::nullopt);
    EXPECT_EQ(testing::shownPrintDialogs().size(), 2u);
    EXPECT_FALSE(previewPrint(nullptr, printer, [](QPrinter&) {}));
    // The file name of a refused answer must not lead to any output.
    EXPECT_FALSE(QFile::exists(path("never.pdf")));
}

TEST_F(PrintDialogs, ThePreviewShowsThePagesThePrinterWouldGetAndCanPrintThem) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("from-preview.pdf"));
    const auto lines = twoPagesOf(printer);
    int paints = 0;
    // The same callback serves preview and printing; only the printer it is handed differs.
    const auto paint = [&](QPrinter& target) {
        ++paints;
        printLinesOnPrinter(target, {lines});
    };
    // False closes the preview without printing, so the pages are drawn but no file may appear.
    testing::queuePreviewAnswer(false);
    EXPECT_FALSE(previewPrint(nullptr, printer, paint));
    EXPECT_FALSE(QFile::exists(path("from-preview.pdf")));
    testing::queuePreviewAnswer(true);
    EXPECT_TRUE(previewPrint(nullptr, printer, paint));
    EXPECT_EQ(pdfPageCount(path("from-preview.pdf")), 2);
    ASSERT_EQ(testing::shownPreviews().size(), 2u);
    // Both pages are counted in the preview that was closed without printing too.
    EXPECT_EQ(testing::shownPreviews()[0].pages, 2);
    EXPECT_EQ(paints, 3); // two previews, one print
}

TEST_F(PrintDialogs, TheRealPreviewDrawsThroughThePaintCallbackAndClosesWithoutPrinting) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("real-preview.pdf"));
    const auto lines = twoPagesOf(printer);
    int paints = 0;
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(dialog), nullptr);
        // Whatever modal widget is up gets closed, even one of the wrong type, so that
        // previewPrint() can return.
        if (dialog != nullptr) {
            dialog->close();
        }
    });
    EXPECT_FALSE(previewPrint(nullptr, printer, [&](QPrinter& target) {
        ++paints;
        printLinesOnPrinter(target, {lines});
    }));
    // Qt's preview may draw its pages more than once, so only a minimum is asked for.
    EXPECT_GE(paints, 1);
    EXPECT_FALSE(QFile::exists(path("real-preview.pdf")));
}

TEST_F(PrintDialogs, ACancelledJobOnThePrinterLeavesNoFile) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("cancelled.pdf"));
    CancelAtFirstLine monitor;
    const auto lines = twoPagesOf(printer);
    EXPECT_EQ(printLinesOnPrinter(printer, {lines, 2}, &monitor), PrintOutcome::Cancelled);
    // Output had already begun, so cancelling must also remove the file.
    EXPECT_FALSE(QFile::exists(path("cancelled.pdf")));
}

TEST_F(PrintDialogs, ACancelButtonPressedWhileTheJobRunsStopsItAfterTheCopy) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("cancel-button.pdf"));
    const auto lines = twoPagesOf(printer);
    QPushButton cancel(QStringLiteral("Cancel"));
    cancel.show();
    class Monitor : public ResponsivePrintMonitor {
    public:
        // Copies are counted from 1, so the value left here tells how far the job came.
        void copyStarted(int copy, int) override { lastCopy = copy; }
        int lastCopy = 0;
    } monitor;
    // The button only raises a request on the monitor; the job stops when it next asks.
    QObject::connect(&cancel, &QPushButton::clicked, [&monitor] { monitor.requestCancel(); });
    // The click waits in the event queue until the job lets the windows run.
    QTimer::singleShot(0, &cancel, [&cancel] { cancel.click(); });
    EXPECT_EQ(printLinesOnPrinter(printer, {lines, 3}, &monitor), PrintOutcome::Cancelled);
    // Three copies were asked for, but the second must never start.
    EXPECT_EQ(monitor.lastCopy, 1);
    EXPECT_FALSE(QFile::exists(path("cancel-button.pdf")));
}

} // namespace
} // namespace zelmora::platform
