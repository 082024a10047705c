/*
 * Draws one line of text piece by piece, jumping the pen to the next tab stop between pieces. The
 * pen is kept in painter coordinates, while stops are looked up as offsets from the tab origin, so
 * each lookup subtracts the origin and adds it back.
 */
#include "platform/tabbed_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <algorithm>

namespace zelmora::platform {
namespace {

// The offset of the first stop strictly right of `offset`.
int nextStop(int offset, std::span<const int> stops, int defaultSpacing) {
    for (int stop : stops) {
        if (stop > offset) {
            return stop;
        }
    }
    const int last = stops.empty() ? 0 : stops.back();
    if (offset < last) {
        return last; // no stops given and the pen left of the tab origin
    }
    const int beforeLast = stops.size() >= 2 ? stops[stops.size() - 2] : 0;
    // With stops 40 and 100 the spacing is 60: offset 100 goes on to 160, and so does 130. The
    // floor of 1 keeps equal last stops from causing a division by zero.
    const int spacing = stops.empty() ? defaultSpacing : std::max(1, last - beforeLast);
    return last + ((offset - last) / spacing + 1) * spacing;
}

} // namespace

std::vector<int> tabStopsInPixels(std::span<const int> dialogUnits, int baseUnitX) {
    std::vector<int> pixels;
    pixels.reserve(dialogUnits.size());
    for (int units : dialogUnits) {
        // Multiplying first keeps the precision: 10 units at a base of 6 give 15, where dividing
        // first would give 12.
        pixels.push_back(units * baseUnitX / 4);
    }
    return pixels;
}

int drawTabbedText(QPainter& painter, QPoint origin, const QString& text,
                   std::span<const int> stopsPx, int tabOrigin) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int defaultSpacing = std::max(1, 8 * metrics.averageCharWidth());
    const int baseline = origin.y() + metrics.ascent();
    int x = origin.x();
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const QString piece = text.mid(start, tab < 0 ? -1 : tab - start);
        if (!piece.isEmpty()) {
            painter.drawText(QPoint(x, baseline), piece);
            x += metrics.horizontalAdvance(piece);
        }
        if (tab < 0) {
            return x;
        }
        x = tabOrigin + nextStop(x - tabOrigin, stopsPx, defaultSpacing);
        start = tab + 1;
    }
}

} // namespace zelmora::platform
