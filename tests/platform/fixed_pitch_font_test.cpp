// The choice of the listings' fixed-pitch font: the rule on made-up font sets (so the machine's
// fonts decide nothing), and that what it picks here is what the listings use.
#include "platform/fixed_pitch_font.h"
#include "platform/page_layout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>
#include <set>

namespace zelmora::platform {
namespace {

TEST(FixedPitchFont, TheRuleTakesTheFirstFontWhoseGlyphsAreOfEqualWidth) {
    struct Case {
        const char* name;
        FontCandidates candidates;
        std::set<QString> equalWidth; // the families whose glyphs measure equal
        QString chosen;
    };
    const QString noto = QStringLiteral("Noto Sans Mono");
    const QString dejaVu = QStringLiteral("DejaVu Sans Mono");
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString terminus = QStringLiteral("Terminus");
    const Case cases[] = {
        {"the platform's fixed font, though the database does not mark it",
         {noto, {dejaVu}, {noto, dejaVu, sans}},
         {noto, dejaVu},
         noto},
        {"the platform's font is proportional: a family marked fixed pitch",
         {sans, {terminus, dejaVu}, {sans, terminus, dejaVu}},
         {terminus, dejaVu},
         terminus},
        {"a family marked fixed pitch whose glyphs are not of equal width is passed over",
         {sans, {terminus, dejaVu}, {sans, terminus, dejaVu}},
         {dejaVu},
         dejaVu},
        {"none marked: by name, in the order of the list",
         {sans, {}, {sans, noto, dejaVu}},
         {noto, dejaVu},
         dejaVu},
        {"a name not installed is not taken", {sans, {}, {sans, noto}}, {noto, dejaVu}, noto},
        {"nothing of equal width: the last resort by name",
         {sans, {}, {sans}},
         {},
         kLastResortFamily},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString chosen = ChooseFixedPitchFamily(
            c.candidates, [&](const QString& family) { return c.equalWidth.count(family) > 0; });
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST(FixedPitchFont, ListingsUseTheChosenFont) {
    const QFont chosen = FixedPitchFont();
    EXPECT_EQ(listingPrintFont().families(), chosen.families());
    EXPECT_EQ(listingPrintFont().pointSize(), 10);
    // Whether this machine holds a font of equal-width glyphs at all is its own affair; when
    // it does, the choice has them.
    bool anyEqualWidth = false;
    for (const QString& family : QFontDatabase::families()) {
        QFont font(family);
        if (QFontInfo(font).family() == family && HasEqualWidthGlyphs(font)) {
            anyEqualWidth = true;
            break;
        }
    }
    if (!anyEqualWidth) {
        GTEST_SKIP() << "no font with glyphs of equal width on this machine";
    }
    EXPECT_TRUE(HasEqualWidthGlyphs(chosen)) << QFontInfo(chosen).family().toStdString();
}

} // namespace
} // namespace zelmora::platform
