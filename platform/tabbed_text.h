#pragma once
// Tab-separated text drawn at tab stops, as the lines of owner-drawn lists lay out their
// columns. Stops are pixel offsets from a tab origin, in increasing order.

#include <QString>
#include <span>
#include <vector>

class QPainter;
class QPoint;

namespace zelmora::platform {

// Tab stops given in dialog units, in pixels: value * baseUnitX / 4, truncated. Unlike control
// placement (DialogUnits::toPixelsX) no extra horizontal room is added, so the columns line up
// with the text measured in the same font.
std::vector<int> tabStopsInPixels(std::span<const int> dialogUnits, int baseUnitX);

// Draws `text` with the painter's font and pen; `origin` is the top-left corner of the first
// character cell. Each tab moves the pen to the first stop lying strictly right of the pen,
// measured from x = tabOrigin. Past the last stop the stops go on at the spacing of the last
// two (a single stop repeats at its own distance from the origin); with no stops at all they
// lie every eight average character widths. Returns the x just after the last character drawn.
int drawTabbedText(QPainter& painter, QPoint origin, const QString& text,
                   std::span<const int> stopsPx, int tabOrigin);

} // namespace zelmora::platform
