#pragma once
// The fixed-pitch font of the listings (the channel listing, the Debug window, the printed
// list). What the platform calls its fixed font is not always one: a desktop may resolve
// "monospace" to a font the font database does not mark as fixed pitch, or to one whose
// glyphs differ in width. The font is chosen by what the columns need: glyphs of equal width.
// QtGui only.

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace zelmora::platform {

// Families tried by name, in this order, when neither the platform's fixed font nor a family
// the database marks as fixed pitch has glyphs of equal width.
inline const QStringList kFixedPitchFamilies = {
    QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
    QStringLiteral("Noto Sans Mono"),   QStringLiteral("Noto Mono"),
    QStringLiteral("Courier New"),      QStringLiteral("Nimbus Mono PS"),
    QStringLiteral("FreeMono"),         QStringLiteral("Courier"),
};

// The family last asked for by name when nothing at hand has glyphs of equal width.
inline const QString kLastResortFamily = QStringLiteral("monospace");

struct FontCandidates {
    QString platformFixed;        // the platform's fixed font
    QStringList markedFixedPitch; // families the font database marks as fixed pitch
    QStringList installed;        // every family the font database holds
};

// The rule: the platform's fixed font if its glyphs are of equal width; else the first family
// marked fixed pitch whose glyphs are; else the first of kFixedPitchFamilies that is installed
// and whose glyphs are; else kLastResortFamily.
QString ChooseFixedPitchFamily(const FontCandidates& candidates,
                               const std::function<bool(const QString&)>& hasEqualWidthGlyphs);

// Whether the printable ASCII characters of `font` all advance by the same width.
bool HasEqualWidthGlyphs(const QFont& font);

// The platform's fixed font with its family replaced by the rule's choice (worked out once per
// run). Needs a QGuiApplication.
QFont FixedPitchFont();

} // namespace zelmora::platform
