// The list window: newest lines kept up to the limit, the last one in view, fixed pitch,
// resizing, and a new empty window after the user closed the old one.
#include "platform/fixed_pitch_font.h"
#include "platform/list_window.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

QStringList numbered(int from, int to) {
    QStringList lines;
    for (int i = from; i <= to; ++i) {
        lines << QStringLiteral("line %1").arg(i);
    }
    return lines;
}

TEST(ListWindow, KeepsTheNewestLinesAndShowsTheLast) {
    auto* window = new ListWindow(QStringLiteral("Debug"), 260);
    QPointer<ListWindow> guard(window);
    window->resize(400, 200);
    window->show();
    for (const QString& line : numbered(1, 253 * 2)) {
        window->addLine(line);
    }
    // Two listings of 253 lines: the second whole and the last seven of the first.
    EXPECT_EQ(window->lines(), numbered(253 - 6, 506));
    QApplication::processEvents();
    QListWidget* list = window->list();
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    EXPECT_TRUE(list->viewport()->rect().contains(last)) << "the newest line is out of view";
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());

    window->clear();
    EXPECT_TRUE(window->lines().isEmpty());
    window->addLine(QStringLiteral("after clear"));
    EXPECT_EQ(window->lines(), QStringList{QStringLiteral("after clear")});
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "a closed window stays in memory";
}

TEST(ListWindow, IsATopLevelWindowInTheFixedPitchFontThatTheListFillsWhenResized) {
    ListWindow window(QStringLiteral("Debug"), 0);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Debug"));
    EXPECT_EQ(window.list()->font().families(), FixedPitchFont().families());
    EXPECT_EQ(window.list()->accessibleName(), QStringLiteral("Debug"));
    for (const QSize size : {QSize(500, 300), QSize(220, 480)}) {
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window.list()->geometry(), window.rect());
    }
    // No limit: nothing is dropped.
    for (const QString& line : numbered(1, 300)) {
        window.addLine(line);
    }
    EXPECT_EQ(window.lines().size(), 300);
}

TEST(ListWindowSlot, MakesTheWindowOnTheFirstLineAndANewOneAfterTheUserClosedIt) {
    ListWindowSlot slot(QStringLiteral("Debug"), 260, QRect(317, 210, 320, 240));
    EXPECT_EQ(slot.window(), nullptr);
    slot.addLine(QStringLiteral("one"));
    ListWindow* first = slot.window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->geometry().size(), QSize(320, 240));
    slot.addLine(QStringLiteral("two"));
    EXPECT_EQ(slot.window(), first);
    EXPECT_EQ(first->lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));

    // The user closes it; the next line comes before the old window is gone.
    first->close();
    slot.addLine(QStringLiteral("three"));
    ASSERT_NE(slot.window(), nullptr);
    EXPECT_TRUE(slot.window()->isVisible());
    EXPECT_EQ(slot.window()->lines(), QStringList{QStringLiteral("three")});

    slot.close();
    EXPECT_EQ(slot.window(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace zelmora::platform
