// The edit dialog's layout, in dialog units: frequency, tones and DCS on the left, offset,
// paging and alpha tag in the middle, the comment below them, shift, step, power and the
// options on the right, the push buttons at the right edge. The order of the controls is the
// Tab order.

#include "channels/edit_memory_template.h"

namespace zelmora::channels {

// Builds the template afresh on each call and returns it by value. The form relies on the IDs
// given here, and a control added without one cannot be reached by its code. The outer margin is 6
// units: the buttons end at 302 + 50 = 352 of 358, and the lowest groups at 136 + 30 = 166 of 172.
forms::DialogTemplate DLGEDITMEMORY() {
    using forms::ControlKind;
    using namespace edit_id;
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgEditMemory");
    t.width = 358;
    t.height = 172;
    auto add = [&t](int id, ControlKind kind, const char* text, int x, int y, int w, int h,
                    unsigned style = forms::kNoStyle) {
        // The texts are read as Latin-1, so a character outside that set in a literal would come
        // out wrong.
        t.controls.push_back({id, kind, QString::fromLatin1(text), x, y, w, h, style});
    };
    constexpr int kNone = -1;

    add(kNone, ControlKind::GroupBox, " Frequency ", 6, 4, 104, 44);
    // The label stands directly before its edit field so that the mnemonic leads there; a control
    // placed between them would take it over.
    add(kNone, ControlKind::Static, "&Receive", 12, 17, 34, 8);
    add(kRxFrequency, ControlKind::Edit, "", 48, 15, 56, 12);
    add(kNone, ControlKind::Static, "Transmit", 12, 32, 34, 8);
    add(kTxFrequency, ControlKind::Edit, "", 48, 30, 56, 12);

    add(kNone, ControlKind::GroupBox, " CTCSS ", 6, 52, 104, 44);
    add(kNone, ControlKind::Static, "Tone (Hz)", 12, 65, 34, 8);
    // The height counts the opened list, not the closed box: 63 + 90 = 153 reaches well past the
    // end of this group at 96.
    add(kTone, ControlKind::DropDownList, "", 48, 63, 56, 90, forms::kVerticalScroll);
    add(kTxEncode, ControlKind::CheckBox, "TX Encode", 12, 80, 46, 10);
    add(kRxDecode, ControlKind::CheckBox, "RX Decode", 60, 80, 46, 10);

    add(kNone, ControlKind::GroupBox, " DCS ", 6, 100, 104, 30);
    add(kNone, ControlKind::Static, "Code", 12, 114, 18, 8);
    add(kDcsCode, ControlKind::DropDownList, "", 32, 112, 34, 90, forms::kVerticalScroll);
    add(kDcsEnable, ControlKind::CheckBox, "Enable", 70, 113, 38, 10);

    add(kOffsetGroup, ControlKind::GroupBox, " Transmit Offset ", 116, 4, 90, 60);
    // The group start makes this and the three buttons after it one set. They stay together and in
    // ID order, because the form checks them as a range from the first to the last.
    add(kSimplexButton, ControlKind::RadioButton, "None (Simplex)", 122, 15, 78, 10,
        forms::kGroupStart);
    add(kMinusButton, ControlKind::RadioButton, "&Minus", 122, 27, 78, 10);
    add(kPlusButton, ControlKind::RadioButton, "&Plus", 122, 39, 78, 10);
    add(kSeparateTxButton, ControlKind::RadioButton, "TX Frequency", 122, 51, 78, 10);

    add(kNone, ControlKind::GroupBox, " Page Options", 116, 66, 90, 38);
    add(kNone, ControlKind::Static, "Mode", 122, 78, 24, 8);
    add(kPagingMode, ControlKind::DropDownList, "", 148, 76, 52, 60);
    add(kNone, ControlKind::Static, "Page Code", 122, 91, 40, 8);
    add(kPageCode, ControlKind::Edit, "", 164, 89, 36, 12);

    add(kNone, ControlKind::GroupBox, " Alpha Display ", 116, 106, 90, 26);
    add(kAlphaTag, ControlKind::Edit, "", 122, 116, 38, 12);
    add(kAlphaEnable, ControlKind::CheckBox, "Enable", 164, 117, 40, 10);

    // Has an ID, unlike most frames here, because onInit disables it together with the comment
    // field.
    add(kCommentGroup, ControlKind::GroupBox, " Comment ", 6, 136, 200, 30);
    add(kComment, ControlKind::Edit, "", 12, 148, 188, 12);

    add(kNone, ControlKind::Static, "Repeater Shift", 212, 6, 84, 8);
    add(kShift, ControlKind::DropDownCombo, "", 212, 16, 84, 60);
    add(kNone, ControlKind::Static, "Tune Step Size", 212, 33, 84, 8);
    add(kStep, ControlKind::DropDownList, "", 212, 43, 84, 90);
    add(kNone, ControlKind::Static, "TX Power", 212, 60, 84, 8);
    add(kPower, ControlKind::DropDownList, "", 212, 70, 84, 60);

    add(kNone, ControlKind::GroupBox, " &Options ", 212, 88, 84, 78);
    // The option rows are 11 units apart, from 99 to 154, and the last ends at 164 inside a group
    // that ends at 166. Another row needs a taller group and dialog.
    add(kSkip, ControlKind::CheckBox, "Skip on scan", 218, 99, 72, 10);
    add(kMask, ControlKind::CheckBox, "Mask", 218, 110, 72, 10);
    add(kAmMode, ControlKind::CheckBox, "AM Mode", 218, 121, 72, 10);
    add(kPriority, ControlKind::CheckBox, "Priority Chan", 218, 132, 72, 10);
    add(kBaud9600, ControlKind::CheckBox, "9600 Baud", 218, 143, 72, 10);
    // Hidden until onInit shows the pair for the debug option. They share one row: this box ends
    // at 218 + 34 = 252 and the next starts at 254.
    add(kRxref, ControlKind::CheckBox, "rxref", 218, 154, 34, 10, forms::kHidden);
    add(kTxref, ControlKind::CheckBox, "txref", 254, 154, 36, 10, forms::kHidden);

    add(forms::kIdOk, ControlKind::PushButton, "OK", 302, 6, 50, 14, forms::kDefaultButton);
    add(forms::kIdCancel, ControlKind::PushButton, "Cancel", 302, 24, 50, 14);
    add(forms::kIdHelp, ControlKind::PushButton, "Help", 302, 42, 50, 14);
    return t;
}

} // namespace zelmora::channels
