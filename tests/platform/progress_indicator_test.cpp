/*
 * Checks a progress indicator in three ways: by its numbers, by the pixels it paints and by what
 * assistive tools are told. Each test makes its own widget and indicator, binds the two with
 * InitProgress, which also takes the range, and then sets a position. The widget provides the
 * width the bar is scaled to and, for the drawing, the palette, so these are set before the bind.
 * The results are then read back as percent and fill width, from an image painted on, or through
 * the accessible interface.
 */
#include "link/clone_progress.h"
#include "platform/control_accessibility.h"
#include "platform/dialog_controls.h"
#include "platform/progress_indicator.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

// One row of the table: the button's width and the position go in, the percent and the bar's width
// in pixels are expected out.
struct ProgressCase {
    int buttonWidth;
    std::int32_t position;
    int percent;
    int fillWidth;
};

class ProgressArithmetic : public ::testing::TestWithParam<ProgressCase> {};

// The expected values follow whole-number steps: per mille rounded down, percent rounded from
// that, and the fill rounded from the percent. Position 3924 of 3925 is 999 per mille, and (999 +
// 5) / 10 gives 100, so the bar is full before the checksum byte.
TEST_P(ProgressArithmetic, PercentAndFillWidth) {
    const ProgressCase c = GetParam();
    QWidget button;
    // Only the width enters the expected values; the height is the same for each row.
    button.resize(c.buttonWidth, 17);
    ProgressIndicator indicator;
    indicator.InitProgress(&button, link::kCloneProgressRange);
    indicator.SetProgress(c.position);
    EXPECT_EQ(indicator.percent(), c.percent);
    EXPECT_EQ(indicator.fillWidth(), c.fillWidth);
    // Holds for each row, also for a button 2 pixels wide, where the largest fill is 0 and the bar
    // must not reach into the frame.
    EXPECT_LE(indicator.fillWidth(), indicator.maximumFillWidth());
}

// Range 3925: the image and its checksum byte. Maximum fill = width - 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressArithmetic,
    ::testing::Values(ProgressCase{131, 0, 0, 0},
                      ProgressCase{131, 19, 0, 0},       // 4.8 per mille rounds down
                      ProgressCase{131, 20, 1, 1},       // (5 + 5) / 10
                      ProgressCase{131, 1962, 50, 65},   // (50 x 129 + 50) / 100
                      ProgressCase{131, 3924, 100, 129}, // the whole image is 100 %
                      ProgressCase{131, 3925, 100, 129},
                      ProgressCase{131, 100000, 100, 129}, // never beyond 100
                      ProgressCase{130, 1962, 50, 64},     // even maximum: 6450 / 100
                      ProgressCase{7, 1962, 50, 3},        // (250 + 50) / 100
                      ProgressCase{2, 3924, 100, 0}));     // no room inside the frame

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Asks for an exact match, so the blended pixels at the edges of smoothed letters do not count;
// one pixel in the full text colour is enough. The bounds are inclusive, as bottom() and right()
// of a QRect are its last row and column.
bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (At(image, x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

QImage Draw(const ProgressIndicator& indicator, int width, int height) {
    // A format without transparency, so the pixels read back are opaque and compare equal to the
    // palette's plain colours.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green); // anything the indicator leaves alone shows up
    QPainter painter(&image);
    QFont font = painter.font();
    // A size in pixels does not change with the screen's resolution, so the text takes the same
    // room in the 17-pixel bar on each machine.
    font.setPixelSize(11);
    painter.setFont(font);
    indicator.DrawProgress(painter);
    return image;
}

// In the colours of the palette: the classic one, blue on white in a black frame, and a dark one.
TEST(ProgressDrawing, BarFromTheLeftInAFrameWithTheTextInvertedOverItInThePalettesColours) {
    const struct {
        const char* name;
        QColor frame, inside, bar, onBar;
    } palettes[] = {
        {"light", Qt::black, Qt::white, QColor(0, 0, 255), Qt::white},
        {"dark", QColor(230, 230, 230), QColor(30, 30, 30), QColor(42, 130, 218), Qt::black},
    };
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.name);
        // The largest fill is 101 - 2 = 99, and 50 percent of it gives (50 x 99 + 50) / 100 = 50.
        // The bar thus covers columns 1 to 50, and column 51 is the first beside it.
        constexpr int kWidth = 101, kHeight = 17;
        QWidget button;
        QPalette palette = button.palette();
        palette.setColor(QPalette::WindowText, p.frame);
        palette.setColor(QPalette::Base, p.inside);
        palette.setColor(QPalette::Highlight, p.bar);
        palette.setColor(QPalette::HighlightedText, p.onBar);
        button.setPalette(palette);
        button.resize(kWidth, kHeight);
        ProgressIndicator indicator;
        indicator.InitProgress(&button, 100);
        indicator.SetProgress(50); // 50 %: the text straddles the bar's end
        ASSERT_EQ(indicator.fillWidth(), 50);
        const QImage image = Draw(indicator, kWidth, kHeight);

        // The top middle is read as well as the corners, as neither the bar nor the text may paint
        // over the frame.
        for (const QPoint corner : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, kHeight - 1),
                                    QPoint(kWidth - 1, kHeight - 1), QPoint(kWidth / 2, 0)}) {
            EXPECT_EQ(At(image, corner.x(), corner.y()), p.frame)
                << corner.x() << "," << corner.y();
        }
        // Row 1 lies just inside the frame, above the text, so it shows the plain background.
        // Columns 50 and 51 pin the bar's end to the pixel.
        EXPECT_EQ(At(image, 1, 1), p.bar);
        EXPECT_EQ(At(image, 50, 1), p.bar);
        EXPECT_EQ(At(image, 51, 1), p.inside);
        EXPECT_EQ(At(image, kWidth - 2, kHeight - 2), p.inside);

        const QRect bar(1, 1, 50, kHeight - 2);
        // From column 51 to the last one inside the frame: 101 - 52 = 49 columns, 51 to 99.
        const QRect rest(51, 1, kWidth - 52, kHeight - 2);
        EXPECT_TRUE(HasColour(image, bar, p.onBar)) << "no text on the bar";
        // Beside the bar the text has the bar's own colour, so finding that colour there means
        // text and not a bar that is too long; the check at column 51 rules that out.
        EXPECT_TRUE(HasColour(image, rest, p.bar)) << "no text beside the bar";
        EXPECT_FALSE(HasColour(image, image.rect(), Qt::green)) << "a pixel left undrawn";
    }
}

TEST(ProgressAccessibility, TheButtonIsAProgressBarWithTheShownPercentWhileBound) {
    // Has to come before the query below: Qt keeps the interface it has made for an object, so one
    // made earlier would be the button's ordinary one.
    platform::installControlAccessibility();
    platform::OwnerDrawButton button({}, nullptr);
    button.resize(131, 17);
    // The percent must be readable on a disabled button too.
    button.setEnabled(false);
    ProgressIndicator indicator;
    indicator.InitProgress(&button, link::kCloneProgressRange);
    indicator.SetProgress(1962);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ProgressBar);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Progress"));
    ASSERT_NE(a->valueInterface(), nullptr);
    EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 50);
    // The same interface is asked again after the release, so the role has to follow the binding
    // and not be settled when the interface was made.
    indicator.ReleaseProgress();
    EXPECT_NE(a->role(), QAccessible::ProgressBar);
}

} // namespace
} // namespace zelmora::platform
