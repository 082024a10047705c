/*
 * Finds a font family whose printable ASCII characters are all equally wide and builds fonts from
 * it. FixedPitchFont() gathers the candidates on its first call, and ChooseFixedPitchFamily()
 * takes the first that passes the measuring function handed to it. A family marked as fixed pitch
 * is still measured before it is used.
 */
#include "platform/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

namespace zelmora::platform {
namespace {

// Size and other attributes come from the system's fixed font; only the family is replaced.
QFont FamilyFont(const QString& family) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({family});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// A family measures as itself only when the font asked for is the one found: fontconfig
// substitutes another for a name it does not hold.
bool FamilyHasEqualWidthGlyphs(const QString& family) {
    const QFont font = FamilyFont(family);
    return QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0 &&
           HasEqualWidthGlyphs(font);
}

} // namespace

// The platform's own font comes first, then the marked families in their given order, then the
// known names that are installed. The last resort is returned unmeasured.
QString ChooseFixedPitchFamily(const FontCandidates& candidates,
                               const std::function<bool(const QString&)>& hasEqualWidthGlyphs) {
    if (!candidates.platformFixed.isEmpty() && hasEqualWidthGlyphs(candidates.platformFixed)) {
        return candidates.platformFixed;
    }
    for (const QString& family : candidates.markedFixedPitch) {
        if (hasEqualWidthGlyphs(family)) {
            return family;
        }
    }
    for (const QString& family : kFixedPitchFamilies) {
        if (candidates.installed.contains(family, Qt::CaseInsensitive) &&
            hasEqualWidthGlyphs(family)) {
            return family;
        }
    }
    return kLastResortFamily;
}

bool HasEqualWidthGlyphs(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('M'));
    // Without this, a font measuring zero for every character could pass as equal.
    if (width <= 0) {
        return false;
    }
    for (char c = 0x20; c < 0x7F; ++c) {
        // Compares with a tolerance for rounding: an "i" of 4.5 against an "M" of 8 fails.
        if (!qFuzzyCompare(metrics.horizontalAdvance(QLatin1Char(c)), width)) {
            return false;
        }
    }
    return true;
}

QFont FixedPitchFont() {
    // Worked out once, so fonts installed later are not considered until the program restarts.
    static const QString family = [] {
        FontCandidates candidates;
        candidates.platformFixed =
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
        candidates.installed = QFontDatabase::families();
        for (const QString& installed : candidates.installed) {
            if (QFontDatabase::isFixedPitch(installed)) {
                candidates.markedFixedPitch << installed;
            }
        }
        return ChooseFixedPitchFamily(candidates, FamilyHasEqualWidthGlyphs);
    }();
    return FamilyFont(family);
}

} // namespace zelmora::platform
