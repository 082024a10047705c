#pragma once
// Dialog units: the template's coordinates, scaled by the dialog font. One horizontal unit is a
// quarter of the font's average character width (widened by kHorizontalRoom), one vertical unit
// an eighth of its height.

#include <QFont>
#include <QRect>

namespace zelmora::forms {
struct DialogTemplate;
}

namespace zelmora::platform {

// Extra horizontal room, as a fraction: 9/8.
inline constexpr int kHorizontalRoomNumerator = 9;
inline constexpr int kHorizontalRoomDenominator = 8;

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int baseX() const { return baseX_; } // average character width in pixels
    int baseY() const { return baseY_; } // character height in pixels
    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(int x, int y, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};

// The font a template asks for, or the platform's dialog font when that face is not installed.
QFont dialogFont(const forms::DialogTemplate& tmpl);

} // namespace zelmora::platform
