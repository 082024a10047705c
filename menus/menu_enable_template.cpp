// The layout of the menu enables dialog, in dialog units.

#include "menus/menu_enable_form.h"
#include "model/radio_menu.h"

namespace zelmora::menus {

// Builds a fresh template on each call. The right-hand buttons span 222 to 274, which leaves the
// same margin of 8 units in the width of 282 as the list has on the left.
forms::DialogTemplate MenuEnableTemplate() {
    using forms::ControlKind;
    using namespace menu_id;
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgMenuEnable");
    t.caption = QStringLiteral("Menu Enable / Key Assignments");
    t.width = 282;
    t.height = 206;
    // Controls that the form does not address by number, such as headings and the group box, are
    // added with id -1.
    auto add = [&t](int id, ControlKind kind, const QString& text, int x, int y, int w, int h,
                    unsigned style = forms::kNoStyle) {
        t.controls.push_back({id, kind, text, x, y, w, h, style});
    };
    add(-1, ControlKind::Static, QStringLiteral(" #  Inhibit  Label        Description"), 8, 6, 200,
        8);
    // 17 lines of 8 units; the scroll bar takes the room right of the longest description.
    add(kList, ControlKind::ListBox, {}, 8, 16, 206, 136,
        forms::kOwnerDrawn | forms::kVerticalScroll);
    add(forms::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 222, 152, 52, 14,
        forms::kDefaultButton);
    add(forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 222, 169, 52, 14);
    add(forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 222, 186, 52, 14);
    // Enable, Inhibit and the Assign buttons start disabled, because they act on a selected item;
    // MenuEnableForm::updateButtons turns them on when there is one.
    add(kEnable, ControlKind::PushButton, QStringLiteral("&Enable"), 222, 16, 52, 14,
        forms::kDisabled);
    add(kInhibit, ControlKind::PushButton, QStringLiteral("&Inhibit"), 222, 33, 52, 14,
        forms::kDisabled);
    // The buttons follow each other every 17 units: key 0 sits at y 58 and key 3 at 109, ending at
    // 123, clear of OK at 152.
    for (int key = 0; key < kProgrammableKeyCount; ++key) {
        add(kFirstAssign + key, ControlKind::PushButton,
            QStringLiteral("Assign %1").arg(QLatin1String(kProgrammableKeyNames[key])), 222,
            58 + 17 * key, 52, 14, forms::kDisabled);
    }
    add(-1, ControlKind::GroupBox, QStringLiteral(" Programmable Key Assignments "), 8, 158, 206,
        42);
    // F1 and F2 in the left column, P1 and P2 in the right.
    for (int key = 0; key < kProgrammableKeyCount; ++key) {
        // The quotient picks the column and the remainder the row, so key 1 lands at 16, 184 and
        // key 2 at 116, 172.
        const int x = 16 + (key / 2) * 100;
        const int y = 172 + (key % 2) * 12;
        add(-1, ControlKind::Static,
            QStringLiteral("%1 =").arg(QLatin1String(kProgrammableKeyNames[key])), x, y, 18, 8);
        // Number and label start empty and are filled by showKeyAssignments, which reaches them by
        // the same first id plus key.
        add(kFirstKeyNumber + key, ControlKind::Static, {}, x + 18, y, 12, 8, forms::kAlignRight);
        add(kFirstKeyLabel + key, ControlKind::Static, {}, x + 34, y, 52, 8);
    }
    return t;
}

} // namespace zelmora::menus
