/*
 * Paints a percentage bar into a button from numbers worked out beforehand. InitProgress measures
 * the button and resets the state, SetProgress turns a position into a percentage and a bar width
 * and asks for a repaint, and DrawProgress later reads those stored numbers without changing them.
 * After ReleaseProgress the numbers can still move, but no widget is touched.
 */
#include "platform/progress_indicator.h"

#include "link/clone_progress.h"
#include "platform/control_accessibility.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>

namespace zelmora::platform {

void ProgressIndicator::InitProgress(QWidget* button, std::int32_t range) {
    button_ = button;
    range_ = range;
    position_ = 0;
    percent_ = 0;
    fillWidth_ = 0;
    width_ = button ? button->width() : 0;
    height_ = button ? button->height() : 0;
    // The frame takes one pixel on each side: a 102 by 22 button leaves 100 by 20 inside, and a
    // full bar is 100 wide. With a null button these come out as -2, so the interior must be
    // tested as above 0 before it is drawn.
    innerWidth_ = width_ - 2;
    innerHeight_ = height_ - 2;
    maximumFillWidth_ = width_ - 2;
    // A button too small to hold an interior shows only its frame.
    surface_ = innerWidth_ > 0 && innerHeight_ > 0;
    if (button != nullptr) {
        button->setAccessibleName(QStringLiteral("Progress"));
        exposeAsProgressBar(button, percent_);
    }
}

void ProgressIndicator::SetProgress(std::int32_t position) {
    position_ = position;
    const int percent = link::ProgressPercent(position, range_);
    const int fill = link::ProgressFillWidth(percent, maximumFillWidth_);
    if (percent == percent_ && fill == fillWidth_) {
        return;
    }
    percent_ = percent;
    fillWidth_ = fill;
    // The pointer is a QPointer and reads as null once the widget is destroyed, so a late call
    // only updates the numbers.
    if (button_) {
        exposeAsProgressBar(button_, percent_);
        button_->update();
    }
}

void ProgressIndicator::DrawProgress(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Two colours only, as on a monochrome bitmap: the text must not blur into the bar.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);

    // The colours of the palette, so a dark theme shows a dark indicator: the frame in the
    // window's text colour, the inside as a field, the bar as a selection.
    const QPalette palette = button_ ? button_->palette() : QPalette();
    const QColor frame = palette.color(QPalette::WindowText);
    const QColor inside = palette.color(QPalette::Base);
    const QColor bar = palette.color(QPalette::Highlight);
    const QColor onBar = palette.color(QPalette::HighlightedText);
    painter.setPen(QPen(frame, 0));
    painter.setBrush(Qt::NoBrush);
    // The far corner lies at size minus 1 because pixels count from 0; the fifth point repeats the
    // first to close the outline.
    const QPoint border[5] = {
        {0, 0}, {width_ - 1, 0}, {width_ - 1, height_ - 1}, {0, height_ - 1}, {0, 0}};
    painter.drawPolyline(border, 5);

    if (hasInterior()) {
        const QRect inner(1, 1, innerWidth_, innerHeight_);
        painter.setClipRect(inner);
        painter.fillRect(inner, inside);

        const QString text = QStringLiteral("%1%").arg(percent_);
        const QFontMetrics metrics(painter.font());
        const int textX = (innerWidth_ - metrics.horizontalAdvance(text)) / 2;
        const int textY = (innerHeight_ - metrics.height()) / 2;
        // drawText takes the baseline, not the top of the text. With an inner height of 20, a font
        // height of 14 and an ascent of 11, textY is 3 and the baseline lies at 1 + 3 + 11 = 15.
        const QPoint baseline(inner.left() + textX, inner.top() + textY + metrics.ascent());
        painter.setPen(bar);
        painter.drawText(baseline, text);

        if (fillWidth_ > 0) {
            const QRect filled(1, 1, fillWidth_, innerHeight_);
            painter.fillRect(filled, bar);
            // The same text is drawn again at the same baseline, now clipped to the bar, so a
            // digit that straddles the bar's edge changes colour exactly there.
            painter.setClipRect(filled, Qt::IntersectClip);
            painter.setPen(onBar);
            painter.drawText(baseline, text);
        }
    }
    painter.restore();
}

void ProgressIndicator::ReleaseProgress() {
    stopExposingAsProgressBar(button_);
    button_ = nullptr;
    surface_ = false;
}

} // namespace zelmora::platform
