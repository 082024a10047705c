// The "Debug" window with the diagnostic commands' lines: its place, the newest 260 lines, a new
// window after the user closed it, and copying what the user selected.
#include "diag/debug_window.h"
#include "diag/diagnostics.h"
#include "model/new_document.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace zelmora::diag {
namespace {

RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

QStringList Listing(const RadioDocument& document) {
    struct Collect : DebugOutput {
        QStringList lines;
        void print(const std::string& line) override { lines << QString::fromStdString(line); }
    } collect;
    ListDocument(document, collect);
    return collect.lines;
}

TEST(DebugWindow, CoversTheLowerRightQuarterOfTheScreen) {
    struct Case {
        QRect screen, placed;
    };
    const Case cases[] = {
        {{0, 0, 1024, 768}, {509, 354, 512, 384}},
        {{0, 0, 1023, 767}, {508, 353, 511, 383}}, // halves truncated
        {{1920, 0, 800, 600}, {1920 + 397, 270, 400, 300}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugWindowPlacement(c.screen), c.placed);
    }
}

TEST(DebugWindow, KeepsTheNewestLinesAndOpensAnewAfterTheUserClosedIt) {
    DebugWindow debug;
    EXPECT_EQ(debug.window(), nullptr);
    const RadioDocument first = NewDocument();
    RadioDocument second = first;
    second.image()[0] = 0xAB;
    ListDocument(first, debug);
    ListDocument(second, debug);
    ASSERT_NE(debug.window(), nullptr);
    EXPECT_EQ(debug.window()->windowTitle(), "Debug");
    EXPECT_TRUE(debug.window()->isVisible());
    // The whole second listing (253 lines) and the last 7 lines of the first.
    const QStringList expected = Listing(first).mid(253 - 7) + Listing(second);
    EXPECT_EQ(debug.window()->lines(), expected);

    debug.window()->close();
    ListDocument(second, debug);
    ASSERT_NE(debug.window(), nullptr);
    EXPECT_TRUE(debug.window()->isVisible());
    EXPECT_EQ(debug.window()->lines(), Listing(second));
    debug.close();
    EXPECT_EQ(debug.window(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DebugWindow, CopiesTheSelectedLinesWithCtrlC) {
    DebugWindow debug;
    RadioDocument current;
    const RadioDocument reference;
    current.image()[0x100] = 0x01;
    current.image()[709] = 0x05;
    current.image()[0x400] = 0x02;
    ReferenceCompare(current, reference, debug);
    QListWidget* list = debug.window()->list();
    debug.window()->activateWindow();
    list->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("before"));

    // Nothing selected: the clipboard keeps what it had.
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    // The user selects the first line and one further down, out of order.
    const int marked = debug.window()->lines().indexOf(QStringLiteral("2C5:-C=05 R=00"));
    ASSERT_GT(marked, 0);
    list->item(marked)->setSelected(true);
    list->item(0)->setSelected(true);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Compare current (C) to reference (R):\n2C5:-C=05 R=00\n");

    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), debug.window()->lines().join('\n') + '\n');

    // A new line leaves the user's selection alone.
    list->clearSelection();
    list->item(0)->setSelected(true);
    debug.print("one more");
    EXPECT_EQ(debug.window()->selectedText(), "Compare current (C) to reference (R):\n");
    debug.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace zelmora::diag
