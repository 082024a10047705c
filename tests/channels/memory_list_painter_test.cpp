// The list's lines as drawn: where the label and the data go and in which colours.
#include "channels/memory_list_form.h"
#include "channels/memory_list_painter.h"
#include "platform/tabbed_text.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>

namespace zelmora::channels {
namespace {

const QColor kBase(255, 255, 255);
const QColor kText(0, 0, 0);
const QColor kHighlight(0, 0, 160);
const QColor kHighlightedText(255, 255, 0);
const QColor kGrey(0, 160, 0); // told apart from every other colour at a glance

QPalette TestPalette() {
    QPalette p;
    p.setColor(QPalette::Base, kBase);
    p.setColor(QPalette::Text, kText);
    p.setColor(QPalette::Highlight, kHighlight);
    p.setColor(QPalette::HighlightedText, kHighlightedText);
    p.setColor(QPalette::Disabled, QPalette::Text, kGrey);
    return p;
}

// Text without smoothing, so that every inked pixel has exactly the pen's colour.
QFont SharpFont() {
    QFont font;
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

struct Ink {
    int left = 1 << 30;
    int right = -1;
    bool any() const { return right >= 0; }
};

Ink InkOf(const QImage& image, const QColor& colour, int fromY = 1) {
    Ink ink;
    // Row 0 and the last row may hold the focus rectangle.
    for (int y = fromY; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            if (image.pixelColor(x, y) == colour) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

constexpr int kBaseUnitX = 7;

QImage Draw(const QString& line, ChannelLineState state) {
    const QFont font = SharpFont();
    QImage image(400, ChannelLineHeight(font), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setFont(font);
    DrawChannelLine(painter, image.rect(), line, state, kBaseUnitX, TestPalette());
    return image;
}

int Stop(int index) {
    return platform::tabStopsInPixels(kChannelListTabStops, kBaseUnitX)[index];
}

TEST(ChannelLineDrawing, MaskedDataIsGreyAndTheLabelKeepsTheNormalColour) {
    const QString line = QStringLiteral("1-05\t145.520-\tTP\tED\tS\tM\tABCDE");
    struct Case {
        const char* name;
        ChannelLineState state;
        QColor background, label, data;
    };
    const Case cases[] = {
        {"in use", {false, false, false}, kBase, kText, kText},
        {"masked", {false, false, true}, kBase, kText, kGrey},
        {"masked and selected", {true, false, true}, kHighlight, kHighlightedText, kGrey},
        {"selected", {true, false, false}, kHighlight, kHighlightedText, kHighlightedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Draw(line, c.state);
        EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), c.background);
        // The label lies between its 2-pixel margin and the first stop, the data after it.
        QImage labelPart = image.copy(0, 0, Stop(0), image.height());
        QImage dataPart = image.copy(Stop(0), 0, image.width() - Stop(0), image.height());
        const Ink label = InkOf(labelPart, c.label);
        ASSERT_TRUE(label.any());
        EXPECT_GE(label.left, 2);
        const Ink data = InkOf(dataPart, c.data);
        ASSERT_TRUE(data.any());
        EXPECT_GE(data.left, 2); // the data begin 2 pixels right of the first stop
        if (c.label != c.data) {
            EXPECT_FALSE(InkOf(dataPart, c.label).any());
            EXPECT_FALSE(InkOf(labelPart, c.data).any());
        }
    }
}

// The tag starts at the last stop: each field is placed by the stops, not by the text before it.
TEST(ChannelLineDrawing, FieldsStartAtTheirStops) {
    const QImage image = Draw(QStringLiteral("PS-1L\t145.520\t\t\t\t\tWWWWW"), ChannelLineState{});
    const Ink before = InkOf(image.copy(0, 0, Stop(5), image.height()), kText);
    const Ink tag = InkOf(image.copy(Stop(5), 0, image.width() - Stop(5), image.height()), kText);
    ASSERT_TRUE(tag.any());
    EXPECT_LT(before.right, Stop(1)); // nothing between the frequency and the tag
    EXPECT_LE(tag.left, 4);
}

TEST(ChannelLineDrawing, AnEmptyLineShowsItsLabelAndTheFocusRectangleWhenFocused) {
    for (const bool focus : {false, true}) {
        SCOPED_TRACE(focus ? "focused" : "not focused");
        const QImage image = Draw(QStringLiteral("1-07"), ChannelLineState{false, focus, true});
        // A label alone is never grey, even for a channel that is not in use.
        EXPECT_TRUE(InkOf(image, kText, 2).any());
        EXPECT_FALSE(InkOf(image, kGrey, 0).any());
        int dotsOnTopRow = 0;
        for (int x = 0; x < image.width(); ++x) {
            dotsOnTopRow += image.pixelColor(x, 0) == kText ? 1 : 0;
        }
        EXPECT_EQ(dotsOnTopRow > image.width() / 4, focus);
    }
}

} // namespace
} // namespace zelmora::channels
