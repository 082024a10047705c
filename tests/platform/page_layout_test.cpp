// The page rules: margins, lines per page, and the line step measured on the device.
#include "platform/page_layout.h"

#include <QImage>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// PageLayout gets hand-made metrics, in the order horizontal and vertical dots per inch, printable
// height and line step, and must derive margins, line positions and page counts from them. The
// last test takes the metrics from images with a set resolution, so measuring is covered without a
// printer.
TEST(PageLayout, MarginsAndLinesPerPage) {
    struct Case {
        const char* name;
        PageMetrics metrics;
        int left, top, linesPerPage;
    };
    // One inch comes off the height and the rest is divided by the step, rounded up, with at least
    // one line: (6600 - 600) / 100 = 60. In the odd case the whole 203 dots come off, not twice
    // the truncated margin: (1203 - 203) / 100 = 10.
    const Case cases[] = {
        {"room an exact multiple of the step", {600, 600, 6600, 100}, 300, 300, 60},
        {"one dot more starts one more line", {600, 600, 6601, 100}, 300, 300, 61},
        {"odd resolutions truncate the half inch", {301, 203, 1203, 100}, 150, 101, 10},
        {"printable height of one inch", {300, 300, 300, 50}, 150, 150, 1},
        {"printable height under an inch", {300, 300, 200, 50}, 150, 150, 1},
        {"no step measured: twenty dots", {600, 600, 1000, 0}, 300, 300, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageLayout layout(c.metrics);
        EXPECT_EQ(layout.left(), c.left);
        EXPECT_EQ(layout.top(), c.top);
        EXPECT_EQ(layout.linesPerPage(), c.linesPerPage);
    }
}

TEST(PageLayout, LinesStepDownFromTheTopAndFillPagesInTurn) {
    const PageLayout layout({600, 600, 6600, 100});
    EXPECT_EQ(layout.lineTop(0), 300);
    EXPECT_EQ(layout.lineTop(59), 300 + 59 * 100);
    EXPECT_EQ(layout.pageCount(0), 0u);
    EXPECT_EQ(layout.pageCount(1), 1u);
    EXPECT_EQ(layout.pageCount(60), 1u);
    EXPECT_EQ(layout.pageCount(61), 2u);
}

TEST(PageMetrics, ResolutionHeightAndStepComeFromTheDevice) {
    auto device = [](int dotsPerInch) {
        QImage image(100, 2000, QImage::Format_Mono);
        // QImage keeps whole dots per metre: 300 per inch becomes 11811, which must read back as
        // 300.
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        return image;
    };
    QImage coarse = device(300);
    QImage fine = device(600);
    const PageMetrics atCoarse = pageMetrics(coarse, listingPrintFont());
    const PageMetrics atFine = pageMetrics(fine, listingPrintFont());
    EXPECT_EQ(atCoarse.dotsPerInchX, 300);
    EXPECT_EQ(atFine.dotsPerInchY, 600);
    EXPECT_EQ(atFine.printableHeight, 2000);
    // A ten-point font is about 42 dots high at 300 dpi; measured on the screen it would not
    // scale with the device.
    EXPECT_GT(atCoarse.lineStep, 35);
    // Rounding may cost a few dots: a coarse step of 42 allows 81 to 87.
    EXPECT_NEAR(atFine.lineStep, 2 * atCoarse.lineStep, 3);
}

} // namespace
} // namespace zelmora::platform
