/*
 * Measures the texts of a window's controls against the widths the controls were given and prints
 * a line for each visible one that falls short. One helper picks the measuring rule by control
 * type and answers 0 where it has none, which drops the control from the comparison; the other
 * fetches the text for the printed line. The window's caption is checked last, against the
 * window's own width.
 */
#include "tools/screenshots/fit_report.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdio>

namespace zelmora::screenshots {
namespace {

// The width a control's text needs, in pixels, or 0 for controls whose text is not measured.
int NeededWidth(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText) {
            return 0; // it takes more lines instead
        }
        const int margins = label->contentsMargins().left() + label->contentsMargins().right();
        int widest = 0;
        // The widest line decides, not the sum: "Port\nBaud rate" needs only the width of "Baud
        // rate".
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        }
        return widest + margins;
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        // The size hint already counts the indicator and the gap before the text.
        return box->sizeHint().width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        // The text and the button's own margins and frame, without the style's minimum width.
        QStyleOptionButton option;
        option.initFrom(button);
        const int frame =
            button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
            2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        QString text = button->text();
        // The & only marks the shortcut letter and is not drawn, so "&Cancel" is measured as
        // "Cancel".
        text.remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(text) + frame;
    }
    return 0;
}

QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

} // namespace

void ReportTextsThatDoNotFit(const QString& windowName, const QWidget& window) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const int needed = NeededWidth(control);
        if (control->isVisible() && needed > control->width()) {
            std::printf("%s: \"%s\" needs %d px, has %d px\n", qPrintable(windowName),
                        qPrintable(TextOf(control)), needed, control->width());
        }
    }
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const int caption = QFontMetrics(titleFont).horizontalAdvance(window.windowTitle());
    // Only a top-level window has a caption bar; a child widget is left out.
    if (window.isWindow() && caption > window.width()) {
        std::printf("%s: caption \"%s\" needs %d px, the window has %d px\n",
                    qPrintable(windowName), qPrintable(window.windowTitle()), caption,
                    window.width());
    }
    // Standard output is buffered when it goes to a file or pipe; this puts the window's lines out
    // before the next one is pictured.
    std::fflush(stdout);
}

} // namespace zelmora::screenshots
