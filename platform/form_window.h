#pragma once
// A form (forms::Form, headless by itself) run in a Qt window. The window mirrors the form's
// state into widgets and turns what the user does with them into the form's user* calls; the
// form stays the one place that knows a control's text, check, items, selection or top line.
//
//     EditMemoryForm form(...);
//     ChannelListPainter painter(form);
//     if (platform::runModal(form, owner, &painter) == 0) ...
//
// The window gives the form a message box sink owned by it (unless the form has a sink of its
// own), sounds its beeps, shows its help, centres it over its owner, and tells it how many lines
// of a list the real list widget shows.
//
// A form must outlive its window: run it to its end, or end it (endDialog) first.

#include <QRect>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace zelmora::forms {
class Form;
}

namespace zelmora::platform {

// Paints the owner-drawn parts of a form: the lines of kOwnerDrawn lists and the faces of
// owner-drawn buttons. The window draws a list line's focus frame itself, after this.
class FormPainter {
public:
    virtual ~FormPainter() = default;
    virtual void drawListItem(int id, int index, QPainter& painter, const QRect& rect,
                              bool selected, bool hasFocus);
    virtual void drawItem(int id, QPainter& painter, const QRect& rect);
};

// Opens `form` in a modal window owned by `owner` (may be null) and returns once it has ended:
// the value given to endDialog, or -1 when the window was closed without one. -1 at once when
// the form already has a window. `painter` (may be null) must outlive the window.
int runModal(forms::Form& form, QWidget* owner, FormPainter* painter = nullptr);

// Opens `form` modeless: a child panel of `parent` when its template says so, else an owned
// top-level window. Returns the window, or null when the form ended while opening. The window
// goes away once the form ends; deleted with its parent, it ends the form with -1.
QWidget* openModeless(forms::Form& form, QWidget* parent, FormPainter* painter = nullptr);

// The window `form` runs in and the widget of one of its controls; null when there is none.
QWidget* windowOf(const forms::Form& form);
QWidget* controlWidget(const forms::Form& form, int id);
// The thin border of a child panel's window around its client area; 0 for other windows.
int borderWidthOf(const forms::Form& form);

// The forms running modally right now, innermost first; empty when none is.
std::vector<forms::Form*> openForms();

namespace testing {
// Called each time a form has been opened and shown in a window (modal or modeless). Tests use
// it to drive a modal form from inside its own event loop. Pass an empty function to remove it.
// It is the same hook as setDialogShownHook: setting one replaces the other.
void setFormShownHook(std::function<void(forms::Form&)> hook);
} // namespace testing

} // namespace zelmora::platform
