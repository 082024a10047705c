// The layout of the main settings panel, in dialog units.

#include "shell/main_panel_form.h"

namespace zelmora::shell {

// Builds the template that MainPanelForm hands to its base class, with one add call for each
// control. The ids tie the input controls to the code that fills and reads them, while captions
// and frames share the id -1. The lists have no entries here; onInit adds them.
forms::DialogTemplate MainPanelTemplate() {
    using forms::ControlKind;
    using namespace panel_id;
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgMain");
    t.width = 294;
    t.height = 159;
    t.childPanel = true;
    auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int w, int h,
                    int limit = 0) {
        t.controls.push_back(
            {id, kind, QString::fromLatin1(text), x, y, w, h, forms::kNoStyle, limit});
    };
    add(-1, ControlKind::Static, "Auto Power Off", 5, 7, 56, 8);
    // The height of 59 reaches down to y 76, past the next caption at y 35, because it covers the
    // opened list too.
    add(kAutoPowerOff, ControlKind::DropDownList, "", 5, 17, 56, 59);
    add(-1, ControlKind::Static, "Transmit Timeout", 5, 35, 60, 8);
    add(kTransmitTimeout, ControlKind::DropDownCombo, "", 5, 45, 56, 70);
    add(-1, ControlKind::Static, "Scan Mode", 5, 63, 58, 8);
    add(kScanMode, ControlKind::DropDownList, "", 5, 73, 56, 34);
    add(-1, ControlKind::Static, "Sub-display", 5, 94, 49, 8);
    add(kSubDisplay, ControlKind::DropDownList, "", 5, 104, 56, 58);
    add(-1, ControlKind::Static, "Comment", 6, 126, 38, 8);
    // The limit of 79 equals kMaxCommentLength, which onInit sets again; change both together.
    add(kComment, ControlKind::Edit, "", 6, 136, 146, 12, 79);
    // The frame spans x 89 to 169 and y 6 to 67; "PTT Lock" below ends inside it at 152 and 62.
    add(-1, ControlKind::GroupBox, " Lock ", 89, 6, 80, 61);
    add(-1, ControlKind::Static, "Dial/Panel", 99, 20, 43, 8);
    add(kDialPanelLock, ControlKind::DropDownList, "", 99, 30, 57, 43);
    add(kPttLock, ControlKind::CheckBox, "PTT Lock", 102, 50, 50, 12);
    add(-1, ControlKind::Static, "Duplex", 101, 72, 41, 8);
    add(kDuplex, ControlKind::DropDownList, "", 102, 82, 56, 39);
    add(-1, ControlKind::Static, "AM/FM", 102, 101, 43, 8);
    add(kAmFm, ControlKind::DropDownList, "", 102, 110, 56, 39);
    // The boxes stand 18 units apart, from y 21 to 111. Another at 129 would cross the frame's
    // lower edge at 131.
    add(-1, ControlKind::GroupBox, " Toggles ", 182, 6, 107, 125);
    add(kKeypadBeep, ControlKind::CheckBox, "Keypad beep", 188, 21, 93, 12);
    add(kAutoRepeaterShift, ControlKind::CheckBox, "Auto repeater shift", 188, 39, 93, 12);
    add(kDualWatch, ControlKind::CheckBox, "Dual watch", 188, 57, 88, 12);
    add(kPriorityScan, ControlKind::CheckBox, "Priority channel scan", 188, 75, 93, 12);
    add(kSpectrumScope, ControlKind::CheckBox, "Spectrum scope", 188, 93, 93, 12);
    add(kCrossBand, ControlKind::CheckBox, "Cross band", 188, 111, 63, 12);
    return t;
}

} // namespace zelmora::shell
