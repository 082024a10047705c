// Tab stops from dialog units, and where tab-separated text lands on a real painter.
#include "platform/tabbed_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// Checks the tab stop arithmetic on plain numbers and the drawing on pixels. A drawing test paints
// the tabbed text into one image, paints its pieces by hand at the places they should land into
// another, and compares the two. No stored picture is needed this way, but both images must use
// the same font, size and pen. The returned pen position is checked as well, because a trailing
// tab leaves no mark in the image.
TEST(TabStops, DialogUnitsTimesBaseUnitOverFourTruncated) {
    // The channel list's stops: rounding, or the extra room of control placement, would move
    // 85, 96 and 105 one pixel or more.
    const std::vector<int> units{20, 59, 71, 85, 96, 105};
    // With base unit 7, 85 units give 85 * 7 / 4 = 148.75 and so 148, and 105 give 183.75 and so
    // 183. With base unit 6, 105 give 157.5 and so 157.
    EXPECT_EQ(tabStopsInPixels(units, 7), (std::vector<int>{35, 103, 124, 148, 168, 183}));
    EXPECT_EQ(tabStopsInPixels(units, 6), (std::vector<int>{30, 88, 106, 127, 144, 157}));
    EXPECT_TRUE(tabStopsInPixels({}, 7).empty());
}

struct Piece {
    QString text;
    // Counted from the left edge of the image, with the tab origin already added in.
    int x;
};

class TabbedTextDrawing : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 40;

    TabbedTextDrawing() : font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
        // A size in pixels keeps the text widths independent of the screen's resolution, which the
        // fixed stops of the cases rely on.
        font_.setPixelSize(12);
    }

    QImage blank() const {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }

    int drawTabbed(QImage& image, QPoint origin, const QString& text, std::vector<int> stops,
                   int tabOrigin) const {
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        return drawTabbedText(painter, origin, text, stops, tabOrigin);
    }

    // Each piece drawn by hand at its own x, its cell's top at y.
    QImage expected(int y, const std::vector<Piece>& pieces) const {
        QImage image = blank();
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        for (const Piece& piece : pieces) {
            // drawText() takes the baseline, so the ascent is added to get there from the top of
            // the cell.
            painter.drawText(QPoint(piece.x, y + painter.fontMetrics().ascent()), piece.text);
        }
        return image;
    }

    QFont font_;
};

TEST_F(TabbedTextDrawing, EachTabMovesToTheNextStopRightOfThePen) {
    const QFontMetrics metrics(font_);
    // Measured from the font, so that one case can put a stop exactly where the pen stands after
    // this text.
    const int mm = metrics.horizontalAdvance(QStringLiteral("MM"));
    const int wide = metrics.horizontalAdvance(QStringLiteral("WWWWWWWWWW"));
    // The case with the passed stop needs this text to end between its stops at 20 and 200; with
    // another width it would test something else.
    ASSERT_GT(wide, 20);
    ASSERT_LT(wide, 200);
    const int eightChars = 8 * metrics.averageCharWidth();

    struct Case {
        const char* name;
        QString text;
        std::vector<int> stops;
        QPoint origin;
        int tabOrigin;
        std::vector<Piece> pieces;
    };
    // The tab origin moves the stops: stop 30 from origin 10 lands at 40, though the text starts
    // at 12. Past the last stop the spacing of the last two goes on, so 30 and 50 continue with 70
    // and 90 for the third and fourth tab. A single stop of 25 gives 25, 50 and 75. Without stops,
    // two tabs reach sixteen average characters.
    const std::vector<Case> cases{
        {"first stop",
         QStringLiteral("Label\tData"),
         {60, 120},
         {2, 1},
         0,
         {{QStringLiteral("Label"), 2}, {QStringLiteral("Data"), 60}}},
        {"stops count from the tab origin, not the text's start",
         QStringLiteral("A\tB"),
         {30},
         {12, 5},
         10,
         {{QStringLiteral("A"), 12}, {QStringLiteral("B"), 40}}},
        {"a stop the pen has passed is skipped",
         QStringLiteral("WWWWWWWWWW\tB"),
         {20, 200},
         {0, 1},
         0,
         {{QStringLiteral("WWWWWWWWWW"), 0}, {QStringLiteral("B"), 200}}},
        {"a stop right under the pen is skipped",
         QStringLiteral("MM\tB"),
         {mm, mm + 30},
         {0, 1},
         0,
         {{QStringLiteral("MM"), 0}, {QStringLiteral("B"), mm + 30}}},
        {"leading and consecutive tabs",
         QStringLiteral("\t\tB"),
         {30, 60},
         {0, 1},
         0,
         {{QStringLiteral("B"), 60}}},
        {"past the last stop at the spacing of the last two",
         QStringLiteral("A\t\t\t\tB"),
         {30, 50},
         {0, 1},
         0,
         {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 90}}},
        {"a single stop repeats",
         QStringLiteral("A\t\t\tB"),
         {25},
         {0, 1},
         0,
         {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 75}}},
        {"no stops: every eight average characters",
         QStringLiteral("A\t\tB"),
         {},
         {0, 1},
         0,
         {{QStringLiteral("A"), 0}, {QStringLiteral("B"), 2 * eightChars}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage drawn = blank();
        const int end = drawTabbed(drawn, c.origin, c.text, c.stops, c.tabOrigin);
        const QImage want = expected(c.origin.y(), c.pieces);
        // With a font that has no glyphs both images would stay white, and the comparison below
        // would pass without showing anything.
        ASSERT_NE(want, blank()) << "the font draws nothing";
        EXPECT_TRUE(drawn == want);
        const Piece& last = c.pieces.back();
        EXPECT_EQ(end, last.x + metrics.horizontalAdvance(last.text));
    }
}

TEST_F(TabbedTextDrawing, ATrailingTabStillAdvancesThePen) {
    QImage drawn = blank();
    // Tab origin 1 plus stop 40 gives 41; the text's own start at 3 does not count.
    EXPECT_EQ(drawTabbed(drawn, {3, 0}, QStringLiteral("1-01\t"), std::vector<int>{40, 90}, 1), 41);
    EXPECT_TRUE(drawn == expected(0, {{QStringLiteral("1-01"), 3}}));
}

} // namespace
} // namespace zelmora::platform
