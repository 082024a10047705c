#pragma once
// A dialog's template: its caption, size and controls, each with a numeric ID, a kind, a text,
// a place and size in dialog units and a style. Shared by the headless form and its Qt window.

#include <QString>
#include <vector>

namespace zelmora::forms {

enum class ControlKind {
    Static,          // text; kAlignRight / kAlignCenter choose the alignment
    GroupBox,        // frame with a caption
    PushButton,      // kDefaultButton makes it the default
    CheckBox,        // toggles itself when clicked
    RadioButton,     // automatic; kGroupStart begins a new group
    Edit,            // single-line edit field; textLimit, kUpperCase, kReadOnly, kMultiLine
    DropDownList,    // combo box without an edit field
    DropDownCombo,   // combo box with an edit field
    ListBox,         // kOwnerDrawn draws its lines through the dialog; kMultiSelect
    OwnerDrawButton, // a button whose face the dialog paints
};

enum ControlStyle : unsigned {
    kNoStyle = 0,
    kDefaultButton = 1u << 0,
    kDisabled = 1u << 1,
    kHidden = 1u << 2,
    kAlignRight = 1u << 3,
    kAlignCenter = 1u << 4,
    kUpperCase = 1u << 5,
    kOwnerDrawn = 1u << 6,
    kGroupStart = 1u << 7,
    kReadOnly = 1u << 8,
    kMultiLine = 1u << 9,
    kMultiSelect = 1u << 10,
    kVerticalScroll = 1u << 11,
    kFixedFont = 1u << 12, // the system's fixed-pitch font
    // A kMultiSelect list whose lines show check boxes: a line's check is its selected state,
    // and the caret moves without changing it.
    kCheckBoxes = 1u << 13,
    // In a resizable dialog: the control grows with the window's width or height, or keeps its
    // distance to the window's right or bottom edge.
    kGrowWidth = 1u << 14,
    kGrowHeight = 1u << 15,
    kFollowRight = 1u << 16,
    kFollowBottom = 1u << 17,
};

struct ControlTemplate {
    int id = -1; // -1 for controls the code never addresses
    ControlKind kind = ControlKind::Static;
    QString text;
    int x = 0, y = 0, width = 0, height = 0; // dialog units; a combo's height includes its list
    unsigned style = kNoStyle;
    int textLimit = 0; // edit fields: 0 = no limit
};

struct DialogTemplate {
    QString name;              // the name the code asks for, e.g. "DlgAbout"
    QString caption;           // empty for a panel without a caption
    int width = 0, height = 0; // dialog units
    QString fontFace = QStringLiteral("MS Sans Serif"); // the platform's dialog font stands in
    int fontPoints = 8;
    bool childPanel = false;  // a modeless child with a thin border and no caption
    bool closeGreyed = false; // the window's Close (title-bar button, system menu) is greyed
    bool resizable = false;   // the user may make the window larger; the template is its least size
    std::vector<ControlTemplate> controls;
};

enum class Notification {
    Clicked,          // push buttons, check boxes, radio buttons
    SelectionChanged, // list and combo boxes
    DoubleClicked,    // list boxes
    EditChanged,      // edit fields and the edit part of a combo box
    EditUpdated,
    FocusGained,
    FocusLost,
};

// Standard IDs of the push buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 998;

} // namespace zelmora::forms
