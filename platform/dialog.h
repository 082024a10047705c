#pragma once
// Dialogs built from a template of controls with numeric IDs. A dialog's procedure is a subclass
// of Dialog (a forms::Form that knows its window) that overrides the handlers it needs; its code
// addresses controls by ID, and the controls' state lives in the form, with or without a window:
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
// - A list's top line is the form's: the list widget shows it, and the user's scrolling sets it.
// - Check boxes and radio buttons take a click anywhere on their area.
// - FocusGained / FocusLost for controls with an ID, also when the window loses and regains
//   the keyboard focus.
// - Enter presses the focused push button, else the default button, else OK (ID 1) if the
//   dialog has one. Escape presses Cancel (ID 2) if the dialog has one (nothing while it is
//   disabled), else it is the window's close (onClose). A child panel leaves both keys alone.
// - The window's close button calls onClose; the default ends the dialog with -1.
// - After endDialog no handler is called any more; the modal loop returns once the handler that
//   called it has returned. A modeless dialog ended or destroyed from its own handler is
//   deleted once that handler has returned.
// - A dialog must outlive its exec() and its modeless window (or destroy() it first).
// - Without a window its control operations work on the form's state alone; opening starts
//   again from the template.

#include "forms/form.h"
#include "platform/form_window.h"

#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace zelmora::platform {

// The template types are the forms layer's; dialog code keeps naming them from here.
using forms::ControlKind;
using forms::ControlStyle;
using forms::ControlTemplate;
using forms::DialogTemplate;
using forms::Notification;
using enum forms::ControlStyle;
using forms::kIdCancel;
using forms::kIdHelp;
using forms::kIdOk;

class Dialog : public forms::Form {
public:
    explicit Dialog(DialogTemplate tmpl);
    ~Dialog() override;

    // Runs the dialog modally, owned by `owner` (may be null); returns the value given to
    // endDialog, or -1 when the window was closed without one.
    int exec(QWidget* owner);
    // Creates the dialog modeless, as a child panel of `parent` or as an owned top-level window.
    void createModeless(QWidget* parent);
    // Ends the dialog (with -1) and removes its window.
    void destroy();

    // Owner-drawn controls: the face of an owner-drawn button, a line of an owner-drawn list.
    virtual void onDrawItem(int id, QPainter& painter, const QRect& rect);
    virtual void onDrawListItem(int id, int index, QPainter& painter, const QRect& rect,
                                bool selected);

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

private:
    class Painter;
    std::unique_ptr<Painter> painter_;
};

void beep(); // the standard beep of a refused command

// The dialog that is running modally right now, innermost first; empty when none is.
std::vector<Dialog*> openDialogs();

namespace testing {
// Called each time a dialog has been initialised and shown (modal or modeless). Tests use it to
// drive a modal dialog from inside its own event loop. Pass an empty function to remove it.
// Forms that are not Dialogs do not reach it (see setFormShownHook).
void setDialogShownHook(std::function<void(Dialog&)> hook);
// How often beep() has sounded, so that a test can see a refused command.
int beepCount();
void resetBeepCount();
} // namespace testing

} // namespace zelmora::platform
