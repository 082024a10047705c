#pragma once
// How the memory channel list draws its lines: the label at the left, the data at the tab
// stops, a masked channel's data in grey (its label stays in the normal colour, also when
// selected). The column titles above the list are drawn at the same stops.

#include <QFont>
#include <QPalette>
#include <QString>

class QPainter;
class QPoint;
class QRect;

namespace zelmora::channels {

// The line height: the text height of the list's font less 2 pixels.
int ChannelLineHeight(const QFont& font);

// The unit in which the tab stops are converted (stop × unit / 4 pixels): the dialog's
// horizontal base unit, or more where the font's widest texts of a column (a label such as
// PS-5H, a frequency such as 999.9999 with its offset mark, the marks) would otherwise run into
// the next column.
int ChannelListTabUnit(const QFont& font, int baseUnitX);

struct ChannelLineState {
    bool selected = false;
    bool hasFocus = false;
    bool masked = false; // the channel is not in use
};

// `tabUnit` gives the tab stops (see ChannelListTabUnit); the painter's font draws the text.
void DrawChannelLine(QPainter& painter, const QRect& rect, const QString& line,
                     ChannelLineState state, int tabUnit, const QPalette& palette);

// The titles laid out like a line: each run of blanks in `header` stands for one tab.
void DrawChannelListHeader(QPainter& painter, const QRect& rect, const QString& header, int tabUnit,
                           const QPalette& palette);

} // namespace zelmora::channels
