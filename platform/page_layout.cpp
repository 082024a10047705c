#include "platform/page_layout.h"

#include "platform/fixed_pitch_font.h"

#include <QFontMetrics>
#include <QPaintDevice>

namespace zelmora::platform {

PageLayout::PageLayout(const PageMetrics& metrics)
    : left_(metrics.dotsPerInchX / 2), top_(metrics.dotsPerInchY / 2),
      lineStep_(metrics.lineStep >= 1 ? metrics.lineStep : kFallbackLineStep) {
    // A page ends after the line that brings the set height to at least the printable height
    // less an inch: ceil(room / step) lines, and one line when there is no room at all.
    const int room = metrics.printableHeight - metrics.dotsPerInchY;
    linesPerPage_ = room <= 0 ? 1 : (room + lineStep_ - 1) / lineStep_;
}

std::size_t PageLayout::pageCount(std::size_t lines) const {
    const auto perPage = static_cast<std::size_t>(linesPerPage_);
    return (lines + perPage - 1) / perPage;
}

QFont listingPrintFont(double pointSize) {
    QFont font = FixedPitchFont();
    font.setPointSizeF(pointSize);
    return font;
}

PageMetrics pageMetrics(QPaintDevice& device, const QFont& font) {
    const QFontMetrics metrics(font, &device);
    return {device.logicalDpiX(), device.logicalDpiY(), device.height(),
            metrics.height() + metrics.leading()};
}

} // namespace zelmora::platform
