#include "platform/dialog_units.h"

#include "forms/form_template.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

namespace zelmora::platform {
namespace {

// value * numerator / denominator, rounded half away from zero.
int mulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded, as dialog units have always been measured.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = std::max(1, (letters / 26 + 1) / 2);
    baseY_ = std::max(1, metrics.height());
}

int DialogUnits::toPixelsX(int units) const {
    // Qt's controls frame their text more generously than the classic controls these templates
    // were laid out for, and the stand-in fonts run wider: an eighth more room keeps every label
    // whole while the layout keeps its proportions.
    return mulDiv(units, baseX_ * kHorizontalRoomNumerator, 4 * kHorizontalRoomDenominator);
}

int DialogUnits::toPixelsY(int units) const {
    return mulDiv(units, baseY_, 8);
}

QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
    return {toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height)};
}

QFont dialogFont(const forms::DialogTemplate& tmpl) {
    // "MS Sans Serif" names the old system's dialog font, which the platform's own stands in for.
    // Windows (and Wine) still answer to that name with an 8-point raster font that Qt draws in
    // another face, taller than the metrics it reports: the channel list's lines overlapped.
    const bool oldDialogFont = tmpl.fontFace == QLatin1String("MS Sans Serif");
    if (!tmpl.fontFace.isEmpty() && !oldDialogFont && QFontDatabase::hasFamily(tmpl.fontFace)) {
        QFont font(tmpl.fontFace);
        if (tmpl.fontPoints > 0) {
            font.setPointSize(tmpl.fontPoints);
        }
        return font;
    }
    return QApplication::font("QDialog");
}

} // namespace zelmora::platform
