// The layout of the memory channel list, in dialog units.

#include "channels/memory_list_form.h"

namespace zelmora::channels {

forms::DialogTemplate MemoryListTemplate() {
    using forms::ControlKind;
    using namespace list_id;
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgListMemory");
    t.caption = QStringLiteral("Memory Channels");
    t.width = 228;
    t.height = 184;
    auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int w, int h,
                    unsigned style = forms::kNoStyle) {
        forms::ControlTemplate c;
        c.id = id;
        c.kind = kind;
        c.text = QString::fromUtf8(text);
        c.x = x;
        c.y = y;
        c.width = w;
        c.height = h;
        c.style = style;
        t.controls.push_back(c);
    };
    // The titles stand over the columns of the lines below (the window lines them up with the
    // list's tab stops).
    add(kHeader, ControlKind::Static, "#        Frequency    Pg  PL   Sk  M   Alpha", 8, 6, 152, 8);
    // 20 lines of 8 units; the scroll bar takes the room right of the last column.
    add(kList, ControlKind::ListBox, "", 8, 16, 152, 160,
        forms::kOwnerDrawn | forms::kVerticalScroll);
    add(kEdit, ControlKind::PushButton, "Edit", 170, 16, 50, 14, forms::kDefaultButton);
    add(kMoveUp, ControlKind::PushButton, "Move &Up", 170, 33, 50, 14);
    add(kMoveDown, ControlKind::PushButton, "Move &Down", 170, 50, 50, 14);
    add(kClear, ControlKind::PushButton, "Clear", 170, 67, 50, 14);
    add(kInsertBlank, ControlKind::PushButton, "Insert Blank", 170, 84, 50, 14);
    add(kDelete, ControlKind::PushButton, "Delete", 170, 101, 50, 14);
    add(kOk, ControlKind::PushButton, "OK", 170, 128, 50, 14);
    add(kCancel, ControlKind::PushButton, "Cancel", 170, 145, 50, 14);
    add(kHelp, ControlKind::PushButton, "Help", 170, 162, 50, 14);
    return t;
}

} // namespace zelmora::channels
