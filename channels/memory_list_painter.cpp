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
void DrawFields(QPainter& painter, const QRect& rect, const QString& line, int baseUnitX,
                const QColor& labelColour, const QColor& dataColour) {
    const std::vector<int> stops = platform::tabStopsInPixels(kChannelListTabStops, baseUnitX);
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

} // namespace

int ChannelLineHeight(const QFont& font) {
    return std::max(1, QFontMetrics(font).height() - 2);
}

void DrawChannelLine(QPainter& painter, const QRect& rect, const QString& line,
                     ChannelLineState state, int baseUnitX, const QPalette& palette) {
    painter.save();
    painter.fillRect(rect, palette.color(state.selected ? QPalette::Highlight : QPalette::Base));
    const QColor text = palette.color(state.selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    DrawFields(painter, rect, line, baseUnitX, text, state.masked ? grey : text);
    if (state.hasFocus) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void DrawChannelListHeader(QPainter& painter, const QRect& rect, const QString& header,
                           int baseUnitX, const QPalette& palette) {
    static const QRegularExpression kBlanks(QStringLiteral(" +"));
    QString line = header;
    line.replace(kBlanks, QStringLiteral("\t"));
    painter.save();
    const QColor text = palette.color(QPalette::WindowText);
    DrawFields(painter, rect, line, baseUnitX, text, text);
    painter.restore();
}

} // namespace zelmora::channels
