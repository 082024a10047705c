#pragma once
// The menu enables dialog on screen: the item lines drawn at the list's tab stops, and the main
// window's way into it.

#include "menus/menu_enable_form.h"
#include "platform/form_window.h"

#include <QPalette>

class QWidget;

namespace zelmora::menus {

// Draws an item line at the list's tab stops: number, inhibit mark, label, description.
class MenuListPainter final : public platform::FormPainter {
public:
    MenuListPainter(const forms::Form& form, QPalette palette);
    void drawListItem(int id, int index, QPainter& painter, const QRect& rect, bool selected,
                      bool hasFocus) override;

private:
    const forms::Form& form_;
    QPalette palette_;
    std::vector<int> stops_;
};

// Runs the whole command over `owner`; returns whether the current document changed.
bool ShowMenuEnables(Documents& documents, QWidget* owner);

} // namespace zelmora::menus
