#pragma once
// The menu enables and key assignments dialog (template DLGMENUENABLE, "DlgMenuEnable"): the
// radio's 57 menu items in a list with their inhibit state, buttons that enable or inhibit the
// selected item or put it on one of the keys F1, F2, P1 and P2, and the four keys' items. Every
// button changes the document at once; there is nothing to check.

#include "forms/form.h"
#include "model/radio_document.h"

#include <functional>

namespace zelmora {
struct Documents;
}

namespace zelmora::menus {

namespace menu_id {
inline constexpr int kList = 101;
inline constexpr int kEnable = 102;
inline constexpr int kInhibit = 103;
inline constexpr int kFirstAssign = 104;    // 104 to 107: Assign F1, F2, P1, P2
inline constexpr int kFirstKeyNumber = 200; // 200 to 203: the item number on each key
inline constexpr int kFirstKeyLabel = 300;  // 300 to 303: the item label on each key
inline constexpr int kHelpContext = 119;
} // namespace menu_id

// The list's tab stops, in dialog units: the inhibit mark, the label, the description.
inline constexpr int kMenuListTabStops[3] = {18, 36, 72};

forms::DialogTemplate MenuEnableTemplate();

// "%2d\t%c\t%s\t%s": the number, "X" when inhibited (else a blank), label, description.
QString MenuItemLine(const RadioDocument& document, int item);

class MenuEnableForm final : public forms::Form {
public:
    // Works on `work` directly.
    explicit MenuEnableForm(RadioDocument& work);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

private:
    int selectedItem() const; // -1 when no item line is selected
    void updateButtons();
    void showKeyAssignments();
    void setInhibited(bool inhibited);
    void assign(int key);

    RadioDocument& work_;
};

// The whole command: the current document goes to the work buffer, the dialog runs on it through
// `run` (which returns the dialog's result), and OK with a differing work buffer takes it over
// and marks the document modified. Returns whether the current document changed.
bool DoMenuEnables(Documents& documents, const std::function<int(MenuEnableForm&)>& run);

} // namespace zelmora::menus
