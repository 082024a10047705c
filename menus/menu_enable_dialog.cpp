/*
 * Paints the lines of the menu list and runs the menu enables form as a modal dialog.
 * ShowMenuEnables hands DoMenuEnables a callback that builds the painter for the form it is given,
 * so the painter outlives the modal run that uses it.
 */
#include "menus/menu_enable_dialog.h"

#include "platform/control_binding.h"
#include "platform/dialog_units.h"
#include "platform/tabbed_text.h"

#include <QPainter>

namespace zelmora::menus {

// The tab stops are turned into pixels once, with the horizontal dialog unit of the form's own
// font, so the columns follow that font. The form is kept by reference and must outlive the
// painter.
MenuListPainter::MenuListPainter(const forms::Form& form, QPalette palette)
    : form_(form), palette_(std::move(palette)),
      stops_(platform::tabStopsInPixels(
          kMenuListTabStops,
          platform::DialogUnits(platform::dialogFont(form.dialogTemplate())).baseX())) {}

void MenuListPainter::drawListItem(int id, int index, QPainter& painter, const QRect& rect,
                                   bool selected, bool /*hasFocus*/) {
    if (id != menu_id::kList) {
        return;
    }
    painter.save();
    painter.fillRect(rect, palette_.color(selected ? QPalette::Highlight : QPalette::Base));
    painter.setPen(palette_.color(selected ? QPalette::HighlightedText : QPalette::Text));
    platform::drawTabbedText(painter, QPoint(rect.left() + 2, rect.top()),
                             form_.itemText(id, index), stops_, rect.left());
    painter.restore();
}

bool ShowMenuEnables(Documents& documents, QWidget* owner) {
    return DoMenuEnables(documents, [owner](MenuEnableForm& form) {
        MenuListPainter painter(form, platform::PaletteOf(owner));
        return platform::runModal(form, owner, &painter);
    });
}

} // namespace zelmora::menus
