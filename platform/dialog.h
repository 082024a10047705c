#pragma once
// Dialogs built from a template of controls with numeric IDs. A dialog's procedure is a subclass
// of Dialog that overrides the handlers it needs; its code addresses controls by ID:
//
//     setText(105, "..."); if (isChecked(113)) ...; select(122, 2); enable(104, false);
//     endDialog(0);
//
// Positions and sizes in a template are dialog units, converted from the dialog font's metrics
// (x unit = average character width / 4, y unit = character height / 8). The dialog font is the
// template's face where it is installed, else the platform's dialog font (at its own size).
//
// How the controls behave:
// - Check boxes and radio buttons toggle themselves. Radio buttons form a group from one with
//   kGroupStart, or from the first after another kind of control, to the next such start.
// - Combo and list boxes are not sorted; adding or removing items never selects one.
// - SelectionChanged and DoubleClicked come from the user's actions only, never from select(),
//   addItem() and the like. EditUpdated and then EditChanged follow every change of an edit
//   field's text, also one made by setText (as on the original platform); for the edit part of
//   a combo box they follow the user's typing only.
// - A field's text limit (template or limitText) holds for setText too: a longer text is cut.
// - Check boxes and radio buttons take a click anywhere on their area.
// - FocusGained / FocusLost for controls with an ID.
// - Enter presses the focused push button, else the default button, else OK (ID 1) if the
//   dialog has one. Escape presses Cancel (ID 2) if the dialog has one (nothing while it is
//   disabled), else it is the window's close (onClose). A child panel leaves both keys alone.
// - The window's close button calls onClose; the default ends the dialog with -1.
// - After endDialog no handler is called any more; the modal loop returns once the handler that
//   called it has returned. A modeless dialog ended or destroyed from its own handler is
//   deleted once that handler has returned.
// - A dialog must outlive its exec() and its modeless window (or destroy() it first).

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QPainter;
class QWidget;

namespace zelmora::platform {

enum class ControlKind {
    Static,          // text; kAlignRight / kAlignCenter choose the alignment
    GroupBox,        // frame with a caption
    PushButton,      // kDefaultButton makes it the default
    CheckBox,        // toggles itself when clicked
    RadioButton,     // automatic; kGroupStart begins a new group
    Edit,            // single-line edit field; textLimit, kUpperCase, kReadOnly, kMultiLine
    DropDownList,    // combo box without an edit field
    DropDownCombo,   // combo box with an edit field
    ListBox,         // kOwnerDrawn calls Dialog::onDrawListItem; kMultiSelect
    OwnerDrawButton, // a button whose face Dialog::onDrawItem paints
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
    bool childPanel = false; // a modeless child with a thin border and no caption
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

class DialogWindow; // the Qt side, private to the platform

class Dialog {
public:
    explicit Dialog(DialogTemplate tmpl);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog modally, owned by `owner` (may be null); returns the value given to
    // endDialog, or -1 when the window was closed without one.
    int exec(QWidget* owner);
    // Creates the dialog modeless, as a child panel of `parent` or as an owned top-level window.
    void createModeless(QWidget* parent);
    void destroy();
    void endDialog(int result);
    bool isOpen() const;

    // Handlers. Each returns true when it handled the message.
    virtual bool onInit() { return true; }
    virtual bool onCommand(int id, Notification notification);
    virtual bool onClose(); // default: endDialog(-1)
    virtual bool onTimer(int timerId);
    virtual void onDrawItem(int id, QPainter& painter, const QRect& rect);
    virtual void onDrawListItem(int id, int index, QPainter& painter, const QRect& rect,
                                bool selected);

    // Control operations by ID.
    void setText(int id, const QString& text);
    QString text(int id) const;
    void limitText(int id, int maxChars);
    void selectText(int id, int start, int end); // end -1 = to the end
    void check(int id, bool on);
    bool isChecked(int id) const;
    void checkRadio(int firstId, int lastId, int checkedId);

    int addItem(int id, const QString& text);               // returns the new index
    int insertItem(int id, int index, const QString& text); // index -1 appends
    void deleteItem(int id, int index);
    void resetContent(int id);
    int itemCount(int id) const;
    QString itemText(int id, int index) const;
    void setItemText(int id, int index, const QString& text);
    int selection(int id) const;    // -1 when nothing is selected
    void select(int id, int index); // -1 clears the selection
    int topIndex(int id) const;
    void setTopIndex(int id, int index);
    bool isItemSelected(int id, int index) const;     // multi-selection lists
    void setItemSelected(int id, int index, bool on); // index -1: every line
    void setItemHeight(int id, int pixels);           // lines of an owner-drawn list
    void setRedraw(int id, bool on); // off while many lines change; on repaints the control

    void enable(int id, bool on);
    bool isEnabled(int id) const;
    void show(int id, bool on);
    bool isVisible(int id) const;
    void focus(int id);
    void invalidate(int id); // repaint an owner-drawn control

    void setTimer(int timerId, int milliseconds);
    void killTimer(int timerId);

    void setCaption(const QString& caption);
    void centerOverOwner(); // CenterDialog: centred over the owner's client area, never off-screen

    // The dialog font's base units in pixels (average character width, character height) and
    // a rectangle in dialog units converted to pixels, e.g. for tab stops in owner-drawn lines.
    int baseUnitX() const;
    int baseUnitY() const;
    QRect toPixels(int x, int y, int width, int height) const;
    // The thin border of a child panel around its client area (0 for other dialogs): the
    // controls' positions are relative to the client area inside it.
    int borderWidth() const;

    QWidget* widget() const;        // the dialog's window (null before exec/createModeless)
    QWidget* control(int id) const; // the control's widget, or null
    const DialogTemplate& dialogTemplate() const { return template_; }

private:
    friend class DialogWindow;
    DialogTemplate template_;
    DialogWindow* window_ = nullptr;
    int result_ = -1;
};

void beep(); // the standard beep of a refused command

// The dialog that is running modally right now, innermost first; empty when none is.
std::vector<Dialog*> openDialogs();

namespace testing {
// Called each time a dialog has been initialised and shown (modal or modeless). Tests use it to
// drive a modal dialog from inside its own event loop. Pass an empty function to remove it.
void setDialogShownHook(std::function<void(Dialog&)> hook);
// How often beep() has sounded, so that a test can see a refused command.
int beepCount();
void resetBeepCount();
} // namespace testing

} // namespace zelmora::platform
