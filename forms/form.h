#pragma once
// A dialog without widgets: the state of every control of a template, keyed by control ID, and
// the dialog's procedure written against that state. The same form runs in a Qt window (which
// mirrors the state into widgets and reports the user's actions back) and headless, in
// zelmora-cli and in tests, where the user's actions are calls of the user* operations.
//
//     setText(105, "..."); if (isChecked(113)) ...; select(122, 2); enable(104, false);
//     endDialog(0);
//
// How the controls behave (on screen and headless alike):
// - Check boxes and radio buttons toggle themselves when clicked. Radio buttons form a group
//   from one with kGroupStart, or from the first after another kind of control, to the next
//   such start; checking one clears the others of its group.
// - Combo and list boxes are not sorted; adding or removing items never selects one.
// - SelectionChanged and DoubleClicked come from the user's actions only, never from select(),
//   addItem() and the like. EditUpdated and then EditChanged follow every change of an edit
//   field's text, also one made by setText; for the edit part of a combo box they follow the
//   user's typing only.
// - A field's text limit (template or limitText) holds for setText and for typing: a longer
//   text is cut. kUpperCase turns typed letters into capitals.
// - FocusLost (of the control that had the focus) and FocusGained follow every move of the
//   focus, also one made by focus().
// - A disabled or hidden control takes no click, typing or choice.
// - After endDialog no handler is called any more.

#include "forms/form_template.h"
#include "model/message_sink.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace zelmora::forms {

// What changed about a control, for the window that mirrors it.
enum class Aspect {
    Text,      // text or caption, and a combo's edit text
    Check,     // check boxes and radio buttons (the whole group may have changed)
    Items,     // the list of a combo or list box (the selection may have changed too)
    Selection, // the selected item, or a multi-selection list's selected items
    TopIndex,  // the first line a list shows
    Enabled,
    Visible,
    TextLimit,
    TextSelection, // the selected part of an edit field's text
    ItemHeight,    // the line height of an owner-drawn list
    Redraw,        // drawing switched on or off
    Repaint,       // an owner-drawn control must be drawn again
};

class Form;

// Where a form runs: the Qt window, or nothing (headless). The form reports each change of its
// state, and asks for what only the place it runs in has. The defaults do what a headless run
// needs.
class FormHost {
public:
    virtual ~FormHost() = default;
    virtual void controlChanged(int id, Aspect aspect);
    virtual void captionChanged();
    virtual void focusMoved(int id); // the form moved the focus to control id
    virtual void timerSet(int timerId, int milliseconds);
    virtual void timerKilled(int timerId);
    virtual void ended();
    virtual void centerOverOwner();
    virtual void beep();
    virtual void showHelp(int context);
    // How many lines of list `id` are visible at once; headless from the template's height.
    virtual int visibleLines(const Form& form, int id) const;
};

class Form {
public:
    explicit Form(DialogTemplate tmpl);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs the procedure's opening: the controls take their template state, onInit runs, and
    // the focus goes to the first control that can take it when onInit returns true. `host` is
    // null for a headless run. Returns whether the form is still open afterwards.
    bool open(FormHost* host = nullptr);
    void endDialog(int result);
    // The place the form runs in goes away (its window is deleted): no report reaches it any more.
    void releaseHost(const FormHost* host);
    bool isOpen() const { return opened_ && !ended_; }
    bool hasEnded() const { return ended_; }
    int result() const { return result_; }

    // Where the procedure's messages go; without one they take the safe answer unseen.
    void setMessages(MessageSink* sink) { messages_ = sink; }
    MessageSink* messages() const { return messages_; }

    // The procedure. Each handler returns true when it handled the message.
    virtual bool onInit() { return true; }
    virtual bool onCommand(int id, Notification notification);
    virtual bool onClose(); // default: endDialog(-1)
    virtual bool onTimer(int timerId);

    // Control operations by ID; an unknown ID does nothing and reads as empty.
    void setText(int id, const QString& text);
    QString text(int id) const;
    void limitText(int id, int maxChars); // 0: no limit
    int textLimit(int id) const;
    void selectText(int id, int start, int end); // end -1 = to the end; start -1 = none
    int selectionStart(int id) const;            // -1 when no text is selected
    int selectionEnd(int id) const;
    void check(int id, bool on);
    bool isChecked(int id) const;
    void checkRadio(int firstId, int lastId, int checkedId);

    int addItem(int id, const QString& text);               // returns the new index
    int insertItem(int id, int index, const QString& text); // index -1 appends
    void deleteItem(int id, int index);
    void resetContent(int id);
    int itemCount(int id) const;
    QString itemText(int id, int index) const;
    const QStringList& items(int id) const;
    void setItemText(int id, int index, const QString& text);
    // Every line at once (one change for the window, where many lines change together); a
    // multi-selection list keeps the selected state of the lines it still has.
    void setItems(int id, const QStringList& items);
    // The selected state of every line of a multi-selection list at once.
    void setItemsSelected(int id, const std::vector<bool>& selected);
    int selection(int id) const;    // -1 when nothing is selected
    void select(int id, int index); // -1 clears the selection; a list scrolls it into view
    int topIndex(int id) const;
    void setTopIndex(int id, int index);
    bool isItemSelected(int id, int index) const;     // multi-selection lists
    void setItemSelected(int id, int index, bool on); // index -1: every line
    void setItemHeight(int id, int pixels);           // lines of an owner-drawn list
    int itemHeight(int id) const;                     // 0 until set
    void setRedraw(int id, bool on); // off while many lines change; on draws the control again
    bool isRedrawOn(int id) const;

    void enable(int id, bool on);
    bool isEnabled(int id) const;
    void show(int id, bool on);
    bool isVisible(int id) const;
    void focus(int id);
    int focusedControl() const { return focus_; } // -1 when no control has the focus
    void invalidate(int id);                      // draw an owner-drawn control again

    void setTimer(int timerId, int milliseconds);
    void killTimer(int timerId);

    void setCaption(const QString& caption);
    const QString& caption() const { return template_.caption; }
    void centerOverOwner();
    void beep();
    void showHelp(int context);
    // Shows a message through the form's sink, then puts the focus on message.focusId.
    MessageAnswer tell(const Message& message);

    const DialogTemplate& dialogTemplate() const { return template_; }
    bool hasControl(int id) const { return find(id) != nullptr; }
    ControlKind kindOf(int id) const;

    // The user's actions. Each does what the user's action on the control does, then sends the
    // procedure its notifications; false when the control cannot take it (unknown, disabled,
    // hidden, the wrong kind, or the form is not open).
    bool userClick(int id);                     // push buttons, check boxes, radio buttons
    bool userType(int id, const QString& text); // replaces the field's text, as typed
    bool userChoose(int id, int index);         // a list or combo item, chosen by the user
    bool userDoubleClick(int id, int index);    // a list line
    bool userSetItemSelected(int id, int index, bool on); // multi-selection lists
    bool userFocus(int id);                               // the focus moves to control id
    void userLeaveWindow(); // the focus leaves the window (another window took it)
    void userScroll(int id, int topIndex);
    void userClose(); // the window's close button
    void userTimer(int timerId);
    // Enter presses the focused push button, else the default button, else OK when the dialog
    // has one; Escape presses Cancel when there is one (nothing while it is disabled), else it is
    // the window's close. A child panel leaves both keys alone.
    void userEnter();
    void userEscape();
    // Moves the focus as Tab and Shift+Tab do: to the next control that can take it, a radio
    // group counting as one stop entered at its checked button.
    void userTab(bool forward);

    // The controls' state as the user sees it; for windows mirroring the form.
    struct Control {
        ControlTemplate tmpl;
        QString text;
        bool checked = false;
        QStringList items;
        int selection = -1;
        std::vector<bool> selected; // multi-selection lists, one per item
        int topIndex = 0;
        bool enabled = true;
        bool visible = true;
        int textLimit = 0;
        int selectionStart = -1, selectionEnd = -1;
        int radioGroup = -1; // index of the radio group, -1 for other controls
        int itemHeight = 0;
        bool redraw = true;
    };
    const Control* find(int id) const;
    const std::vector<Control>& controls() const { return controls_; }
    bool canTakeFocus(const Control& c) const;
    int firstFocusable() const;
    bool sendsNotifications() const { return isOpen(); }

private:
    Control* find(int id);
    void resetControls();
    void changed(int id, Aspect aspect);
    void notify(int id, Notification notification);
    void moveFocus(int id, bool fromHost);
    void scrollIntoView(Control& c, int index);
    void setTextState(Control& c, const QString& text);
    void setCheckState(Control& c, bool on);
    int defaultButton() const;
    bool takesInput(const Control* c) const;

    DialogTemplate template_;
    std::vector<Control> controls_;
    FormHost* host_ = nullptr;
    std::unique_ptr<FormHost> headlessHost_;
    MessageSink* messages_ = nullptr;
    bool opened_ = false;
    bool ended_ = false;
    int result_ = -1;
    int focus_ = -1;
    bool focusInWindow_ = false;
};

// Helpers for a procedure's common work.
void AddItems(Form& form, int id, std::initializer_list<const char*> texts);

// The OK, Cancel and Help buttons of a modal dialog: a click on OK runs `pressOk`, one on Cancel
// ends the dialog with -1, one on Help shows the page `helpContext`. True when `id` is one of
// the three (whatever the notification).
bool AnswerStandardButtons(Form& form, int id, Notification notification, int helpContext,
                           const std::function<void()>& pressOk);

} // namespace zelmora::forms
