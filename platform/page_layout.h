#pragma once
// Where listing lines go on printed pages: the same rules for a printer, its preview and a PDF
// file. All values are device units of the paint device (its dots).

#include <QFont>
#include <cstddef>

class QPaintDevice;

namespace zelmora::platform {

// What the layout needs to know of a device and its font.
struct PageMetrics {
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;
    int printableHeight = 0; // height of the printable area
    int lineStep = 0;        // the font's text height plus its external leading
};

// Line step used when the font's metrics cannot be had (a step below one dot).
inline constexpr int kFallbackLineStep = 20;

class PageLayout {
public:
    explicit PageLayout(const PageMetrics& metrics);

    // Half an inch in from the left and top edges of the printable area (truncated).
    int left() const { return left_; }
    int top() const { return top_; }
    int lineStep() const { return lineStep_; }

    // Lines are set from the top; a page is full once the lines set on it reach an inch short
    // of the printable height. A page holds at least one line.
    int linesPerPage() const { return linesPerPage_; }
    // The top of the cell of the line with this index within its page.
    int lineTop(int indexOnPage) const { return top_ + indexOnPage * lineStep_; }
    // Pages needed for `lines` lines (none for none).
    std::size_t pageCount(std::size_t lines) const;

private:
    int left_;
    int top_;
    int lineStep_;
    int linesPerPage_;
};

// The font listings are printed in: a fixed-pitch face, because the lines align their columns
// with blanks. Ten points, scaled to the device by the painter.
QFont listingPrintFont(double pointSize = 10);

// Resolution and printable area of `device`, the line step of `font` on it.
PageMetrics pageMetrics(QPaintDevice& device, const QFont& font);

} // namespace zelmora::platform
