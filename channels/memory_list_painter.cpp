#include "channels/memory_list_painter.h"

#include "channels/memory_list_form.h"
#include "platform/tabbed_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>
#include <algorithm>
#include <span>

namespace zelmora::channels {
namespace {

// The label and the data, drawn apart so that the data can take another colour. The label keeps
// its tab only when no data follows it.
void DrawFields(QPainter& painter, const QRect& rect, const QString& line, int tabUnit,
                const QColor& labelColour, const QColor& dataColour) {
    const std::vector<int> stops = platform::tabStopsInPixels(kChannelListTabStops, tabUnit);
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    const QString data = tab < 0 ? QString() : line.mid(tab + 1);
    const QString label = data.isEmpty() ? line : line.left(tab);
    const int top = rect.top() + 1;
    painter.setPen(labelColour);
    platform::drawTabbedText(painter, QPoint(rect.left() + 2, top), label, stops, rect.left());
    if (!data.isEmpty()) {
        painter.setPen(dataColour);
        platform::drawTabbedText(painter, QPoint(rect.left() + stops.front() + 2, top), data,
                                 std::span<const int>(stops).subspan(1), rect.left());
    }
}

// Pixels between a column's widest text and the next stop.
constexpr int kColumnGap = 2;

} // namespace

int ChannelListTabUnit(const QFont& font, int baseUnitX) {
    const QFontMetrics metrics(font);
    // The widest text of each column before the alpha tag, and the stop it must end before.
    struct Column {
        const char16_t* widest;
        int from, to; // indexes into the stops; -1: the line's left edge
    };
    const Column columns[] = {
        {u"PS-5H", -1, 0}, {u"888.8888\u00B1", 0, 1}, {u"TP", 1, 2}, {u"DCS", 2, 3}, {u"S", 3, 4},
        {u"M", 4, 5},
    };
    int needed[std::size(columns)];
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        const QString text = QString::fromUtf16(columns[i].widest);
        // Glyphs may reach past their advance; the label and the frequency begin 2 pixels
        // right of their stop.
        const int width =
            std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
        needed[i] = width + kColumnGap + (columns[i].from <= 0 ? 2 : 0);
    }
    for (int unit = std::max(1, baseUnitX);; ++unit) {
        const std::vector<int> stops = platform::tabStopsInPixels(kChannelListTabStops, unit);
        bool fits = true;
        for (std::size_t i = 0; i < std::size(columns) && fits; ++i) {
            const int from = columns[i].from < 0 ? 0 : stops[columns[i].from];
            fits = stops[columns[i].to] - from >= needed[i];
        }
        if (fits) {
            return unit;
        }
    }
}

int ChannelLineHeight(const QFont& font) {
    return std::max(1, QFontMetrics(font).height() - 2);
}

void DrawChannelLine(QPainter& painter, const QRect& rect, const QString& line,
                     ChannelLineState state, int tabUnit, const QPalette& palette) {
    painter.save();
    painter.fillRect(rect, palette.color(state.selected ? QPalette::Highlight : QPalette::Base));
    const QColor text = palette.color(state.selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    DrawFields(painter, rect, line, tabUnit, text, state.masked ? grey : text);
    if (state.hasFocus) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void DrawChannelListHeader(QPainter& painter, const QRect& rect, const QString& header, int tabUnit,
                           const QPalette& palette) {
    static const QRegularExpression kBlanks(QStringLiteral(" +"));
    QString line = header;
    line.replace(kBlanks, QStringLiteral("\t"));
    painter.save();
    const QColor text = palette.color(QPalette::WindowText);
    DrawFields(painter, rect, line, tabUnit, text, text);
    painter.restore();
}

} // namespace zelmora::channels
