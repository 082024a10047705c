/*
 * Keeps the state of a dialog in plain control records, so the same form runs in a window or with
 * no window at all. open() builds the records from the template and lets onInit() fill them.
 * Program calls such as setText() or select() change a record and report the change to the host.
 * User actions such as userClick() first check that the control takes input, change the record,
 * and then notify onCommand(), which therefore sees the new state. endDialog() stops the
 * notifications, while the records stay readable.
 */
#include "forms/form.h"

#include <algorithm>

namespace zelmora::forms {
namespace {

// A list line is about eight dialog units high; the list's frame takes a little of its height.
constexpr int kDialogUnitsPerLine = 8;

bool IsList(ControlKind kind) {
    return kind == ControlKind::ListBox;
}

bool IsCombo(ControlKind kind) {
    return kind == ControlKind::DropDownList || kind == ControlKind::DropDownCombo;
}

bool HasItems(ControlKind kind) {
    return IsList(kind) || IsCombo(kind);
}

bool IsButtonWithState(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

bool IsClickable(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::RadioButton || kind == ControlKind::OwnerDrawButton;
}

// A DropDownCombo counts both as a text field and as a holder of items; a DropDownList only holds
// items, so its text cannot be set freely or limited.
bool IsTextField(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::DropDownCombo;
}

// For these lists `selected` holds one flag per item and must change together with `items`. For
// other controls it stays empty and must not be indexed.
bool IsMultiSelect(const Form::Control& c) {
    return IsList(c.tmpl.kind) && (c.tmpl.style & kMultiSelect) != 0;
}

// A limit of 0 means no limit. With a limit of 3, "ABCDE" becomes "ABC".
QString Limited(const QString& text, int limit) {
    return (limit > 0 && text.size() > limit) ? text.left(limit) : text;
}

// One shared empty list, so that items() can return a reference even for an unknown id.
const QStringList& NoItems() {
    static const QStringList empty;
    return empty;
}

} // namespace

// ---- FormHost defaults: a headless run ---------------------------------------------------

void FormHost::controlChanged(int, Aspect) {}
void FormHost::captionChanged() {}
void FormHost::focusMoved(int) {}
void FormHost::timerSet(int, int) {}
void FormHost::timerKilled(int) {}
void FormHost::ended() {}
void FormHost::centerOverOwner() {}
void FormHost::beep() {}
void FormHost::showHelp(int) {}

// A height of 60 units gives 60 / 8 = 7 lines. The result is at least 1, also for a tiny list or
// an unknown id.
int FormHost::visibleLines(const Form& form, int id) const {
    const Form::Control* c = form.find(id);
    return c ? std::max(1, c->tmpl.height / kDialogUnitsPerLine) : 1;
}

// ---- Life ----------------------------------------------------------------------------------

Form::Form(DialogTemplate tmpl) : template_(std::move(tmpl)) {
    // The controls exist from construction on, so they can be looked up before open(), which
    // builds them afresh.
    resetControls();
}

Form::~Form() {
    // A form destroyed while it runs in a window ends first, so that the window lets go of it.
    endDialog(-1);
}

// Drops all state and starts again from the template. Pointers obtained from find() before this
// call are no longer valid.
void Form::resetControls() {
    controls_.clear();
    controls_.reserve(template_.controls.size());
    int group = -1;
    ControlKind previousKind = ControlKind::Static;
    for (const ControlTemplate& t : template_.controls) {
        Control c;
        c.tmpl = t;
        c.text = Limited(t.text, t.textLimit);
        c.textLimit = t.textLimit;
        c.enabled = (t.style & kDisabled) == 0;
        c.visible = (t.style & kHidden) == 0;
        if (t.kind == ControlKind::RadioButton) {
            // A group is named by the index of its first button. For an edit field, two radio
            // buttons and a third one with kGroupStart, at indexes 0 to 3, the buttons get groups
            // 1, 1 and 3.
            if (previousKind != ControlKind::RadioButton || (t.style & kGroupStart) || group < 0) {
                group = static_cast<int>(controls_.size()); // the group's first button
            }
            c.radioGroup = group;
        }
        previousKind = t.kind;
        controls_.push_back(std::move(c));
    }
}

bool Form::open(FormHost* host) {
    // A running form keeps its state and its host; the host passed in this time is ignored.
    if (opened_ && !ended_) {
        return true;
    }
    // Without a window the form owns a host whose methods do nothing, so the rest of the code
    // works the same in both cases.
    if (host == nullptr) {
        headlessHost_ = std::make_unique<FormHost>();
        host = headlessHost_.get();
    }
    host_ = host;
    resetControls();
    // The flags are set before onInit(), because changes are reported and notifications delivered
    // only to an opened form, and onInit() may cause both.
    opened_ = true;
    ended_ = false;
    result_ = -1;
    focus_ = -1;
    focusInWindow_ = false;
    const bool focusFirst = onInit();
    // onInit() may have ended the dialog or placed the focus itself; in both cases the focus is
    // left alone. The return value is false when onInit() ended the dialog.
    if (isOpen() && focusFirst && focus_ == -1) {
        const int first = firstFocusable();
        if (first != -1) {
            focus(first);
        }
    }
    return isOpen();
}

// The first result stands, and later calls do nothing. The state is settled before the host is
// told, so a host that asks the form from ended() finds it closed.
void Form::endDialog(int result) {
    if (!isOpen()) {
        return;
    }
    result_ = result;
    ended_ = true;
    if (host_ != nullptr) {
        host_->ended();
    }
}

// A host can release only itself: a late call from an earlier host leaves the present one in
// place.
void Form::releaseHost(const FormHost* host) {
    if (host != nullptr && host_ == host) {
        host_ = nullptr;
    }
}

bool Form::onCommand(int, Notification) {
    return false;
}

bool Form::onClose() {
    endDialog(-1);
    return true;
}

bool Form::onTimer(int) {
    return false;
}

// ---- Lookup and change reports -----------------------------------------------------------

const Form::Control* Form::find(int id) const {
    // -1 marks a control without an id, and several may share it, so it finds nothing. Among
    // controls with the same id the first one is found.
    if (id == -1) {
        return nullptr;
    }
    for (const Control& c : controls_) {
        if (c.tmpl.id == id) {
            return &c;
        }
    }
    return nullptr;
}

Form::Control* Form::find(int id) {
    return const_cast<Control*>(static_cast<const Form*>(this)->find(id));
}

ControlKind Form::kindOf(int id) const {
    const Control* c = find(id);
    return c ? c->tmpl.kind : ControlKind::Static;
}

// Unlike notify(), this still reports after endDialog(), because opened_ stays set.
void Form::changed(int id, Aspect aspect) {
    if (host_ != nullptr && opened_) {
        host_->controlChanged(id, aspect);
    }
}

// Being open is asked afresh for each notification. When the handler of EditUpdated ends the
// dialog, the EditChanged that follows is dropped.
void Form::notify(int id, Notification notification) {
    if (isOpen()) {
        onCommand(id, notification);
    }
}

// ---- Text ----------------------------------------------------------------------------------

void Form::setTextState(Control& c, const QString& text) {
    // Shared by setText() and userType(). It changes the state and reports to the host but does
    // not notify the form; the callers compare the text before and after to decide on that.
    const ControlKind kind = c.tmpl.kind;
    if (kind == ControlKind::DropDownList) {
        // A list without an edit field shows the text only by selecting the item that has it.
        const int match = static_cast<int>(c.items.indexOf(text));
        // A text that no item has leaves the present selection as it is.
        if (match >= 0 && match != c.selection) {
            c.selection = match;
            changed(c.tmpl.id, Aspect::Selection);
        }
        return;
    }
    const QString limited = IsTextField(kind) ? Limited(text, c.textLimit) : text;
    if (kind == ControlKind::DropDownCombo) {
        // Done before the test for equal text, so the matching item is looked up again even when
        // the text stays the same, for instance after the items were replaced. No match gives -1.
        c.selection = static_cast<int>(c.items.indexOf(limited));
    }
    // Setting the same text again keeps the marked range and reports nothing.
    if (c.text == limited) {
        return;
    }
    c.text = limited;
    c.selectionStart = c.selectionEnd = -1;
    changed(c.tmpl.id, Aspect::Text);
}

void Form::setText(int id, const QString& text) {
    Control* c = find(id);
    if (c == nullptr) {
        return;
    }
    // The stored text is compared, not the one passed in. With a limit of 4 and "ABCD" in place,
    // setting "ABCDE" is cut to "ABCD" and sends no notification. A combo box set by the program
    // does not notify either, whereas typing in one does.
    const QString before = c->text;
    setTextState(*c, text);
    if (c->tmpl.kind == ControlKind::Edit && c->text != before) {
        notify(id, Notification::EditUpdated);
        notify(id, Notification::EditChanged);
    }
}

QString Form::text(int id) const {
    const Control* c = find(id);
    if (c == nullptr) {
        return {};
    }
    // For lists the text is that of the selected item, and it is empty when nothing is selected;
    // c->text plays no part.
    if (c->tmpl.kind == ControlKind::DropDownList || IsList(c->tmpl.kind)) {
        return (c->selection >= 0 && c->selection < c->items.size()) ? c->items[c->selection]
                                                                     : QString();
    }
    return c->text;
}

void Form::limitText(int id, int maxChars) {
    Control* c = find(id);
    if (c == nullptr || !IsTextField(c->tmpl.kind)) {
        return;
    }
    // A negative limit becomes 0, that is, no limit. Text already in the field is not cut; the
    // limit applies from the next change.
    c->textLimit = std::max(0, maxChars);
    changed(id, Aspect::TextLimit);
}

int Form::textLimit(int id) const {
    const Control* c = find(id);
    return c ? c->textLimit : 0;
}

void Form::selectText(int id, int start, int end) {
    Control* c = find(id);
    if (c == nullptr || !IsTextField(c->tmpl.kind)) {
        return;
    }
    const int length = static_cast<int>(c->text.size());
    // In a text of 7 characters, start 2 and end -1 mark 2 to 7, start 5 and end 2 give an empty
    // range at 5, and start 9 is pulled back to 7. A negative start removes the marking.
    if (start < 0) {
        c->selectionStart = c->selectionEnd = -1;
    } else {
        c->selectionStart = std::min(start, length);
        c->selectionEnd = (end < 0 || end > length) ? length : std::max(end, c->selectionStart);
    }
    changed(id, Aspect::TextSelection);
}

int Form::selectionStart(int id) const {
    const Control* c = find(id);
    return c ? c->selectionStart : -1;
}

int Form::selectionEnd(int id) const {
    const Control* c = find(id);
    return c ? c->selectionEnd : -1;
}

// ---- Check boxes and radio buttons -----------------------------------------------------------

void Form::setCheckState(Control& c, bool on) {
    // Checking a radio button clears the rest of its group first, so at most one is checked.
    // Unchecking touches just the button itself and may leave the group with none.
    if (on && c.radioGroup >= 0) {
        for (Control& other : controls_) {
            if (&other != &c && other.radioGroup == c.radioGroup) {
                other.checked = false;
            }
        }
    }
    c.checked = on;
    changed(c.tmpl.id, Aspect::Check);
}

void Form::check(int id, bool on) {
    Control* c = find(id);
    if (c != nullptr && IsButtonWithState(c->tmpl.kind)) {
        setCheckState(*c, on);
    }
}

bool Form::isChecked(int id) const {
    const Control* c = find(id);
    return c != nullptr && c->checked;
}

// Goes by a range of ids, not by radioGroup, and so also clears check boxes whose ids fall in it.
// The last step goes through check(), which clears the group of checkedId too.
void Form::checkRadio(int firstId, int lastId, int checkedId) {
    for (Control& c : controls_) {
        if (c.tmpl.id >= firstId && c.tmpl.id <= lastId && c.tmpl.id != checkedId &&
            IsButtonWithState(c.tmpl.kind) && c.checked) {
            c.checked = false;
            changed(c.tmpl.id, Aspect::Check);
        }
    }
    check(checkedId, true);
}

// ---- Lists and combo boxes -------------------------------------------------------------------

int Form::addItem(int id, const QString& text) {
    return insertItem(id, -1, text);
}

int Form::insertItem(int id, int index, const QString& text) {
    Control* c = find(id);
    if (c == nullptr || !HasItems(c->tmpl.kind)) {
        return -1;
    }
    const int count = static_cast<int>(c->items.size());
    // A negative index or one past the end appends: with three items, index 7 puts the new one at
    // 3. The position used is returned.
    const int at = (index < 0 || index > count) ? count : index;
    c->items.insert(at, text);
    if (IsMultiSelect(*c)) {
        c->selected.insert(c->selected.begin() + at, false);
    }
    // With item 1 selected, inserting at 1 moves the selection to 2.
    if (c->selection >= at) {
        ++c->selection; // the selected item keeps its selection
    }
    changed(id, Aspect::Items);
    return at;
}

void Form::deleteItem(int id, int index) {
    Control* c = find(id);
    if (c == nullptr || !HasItems(c->tmpl.kind) || index < 0 || index >= c->items.size()) {
        return;
    }
    c->items.removeAt(index);
    // The flag goes with its item; otherwise the flags after it would belong to the wrong lines.
    if (IsMultiSelect(*c)) {
        c->selected.erase(c->selected.begin() + index);
    }
    // Deleting the selected line leaves no selection; the others keep theirs.
    if (c->selection == index) {
        c->selection = -1;
    } else if (c->selection > index) {
        --c->selection;
    }
    const int count = static_cast<int>(c->items.size());
    // Keeps the top line on an existing item. In a list that is now empty, min() gives -1 and
    // max() brings it back to 0.
    c->topIndex = std::max(0, std::min(c->topIndex, count - 1));
    changed(id, Aspect::Items);
}

void Form::resetContent(int id) {
    Control* c = find(id);
    if (c == nullptr || !HasItems(c->tmpl.kind)) {
        return;
    }
    c->items.clear();
    c->selected.clear();
    c->selection = -1;
    c->topIndex = 0;
    // The edit part of the combo box is emptied along with the list. Text limit and item height
    // stay as set.
    if (c->tmpl.kind == ControlKind::DropDownCombo) {
        c->text.clear();
    }
    changed(id, Aspect::Items);
}

int Form::itemCount(int id) const {
    const Control* c = find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

QString Form::itemText(int id, int index) const {
    const Control* c = find(id);
    return (c && index >= 0 && index < c->items.size()) ? c->items[index] : QString();
}

// The reference points into the control, so it holds only until the items change or open() builds
// the controls again.
const QStringList& Form::items(int id) const {
    const Control* c = find(id);
    return c ? c->items : NoItems();
}

void Form::setItemText(int id, int index, const QString& text) {
    Control* c = find(id);
    if (c != nullptr && index >= 0 && index < c->items.size()) {
        c->items[index] = text;
        changed(id, Aspect::Items);
    }
}

void Form::setItems(int id, const QStringList& items) {
    Control* c = find(id);
    if (c == nullptr || !HasItems(c->tmpl.kind)) {
        return;
    }
    c->items = items;
    // Flags and selection are kept by position, not by text. Added items start unselected, surplus
    // flags are dropped, and a selection of 5 in a list of three becomes -1.
    if (IsMultiSelect(*c)) {
        c->selected.resize(static_cast<std::size_t>(items.size()), false);
    }
    if (c->selection >= items.size()) {
        c->selection = -1;
    }
    const int count = static_cast<int>(items.size());
    c->topIndex = std::max(0, std::min(c->topIndex, count - 1));
    changed(id, Aspect::Items);
}

void Form::setItemsSelected(int id, const std::vector<bool>& selected) {
    Control* c = find(id);
    if (c == nullptr || !IsMultiSelect(*c)) {
        return;
    }
    // Items beyond the end of the given vector become unselected, and surplus entries are ignored.
    // The host gets one report for the whole list.
    for (std::size_t i = 0; i < c->selected.size(); ++i) {
        c->selected[i] = i < selected.size() && selected[i];
    }
    changed(id, Aspect::Selection);
}

int Form::selection(int id) const {
    const Control* c = find(id);
    return c ? c->selection : -1;
}

void Form::scrollIntoView(Control& c, int index) {
    if (!IsList(c.tmpl.kind) || index < 0) {
        return;
    }
    const int lines = std::max(1, host_ ? host_->visibleLines(*this, c.tmpl.id) : 1);
    int top = c.topIndex;
    if (index < top) {
        top = index;
    } else if (index >= top + lines) {
        top = index - lines + 1;
    }
    if (top != c.topIndex) {
        c.topIndex = top;
        changed(c.tmpl.id, Aspect::TopIndex);
    }
}

void Form::select(int id, int index) {
    Control* c = find(id);
    if (c == nullptr || !HasItems(c->tmpl.kind)) {
        return;
    }
    const int count = static_cast<int>(c->items.size());
    // An index out of range clears the selection instead of failing. In a multi-select list the
    // flags are untouched by that, and choosing an item adds its flag without clearing others.
    const int chosen = (index >= 0 && index < count) ? index : -1;
    c->selection = chosen;
    if (IsMultiSelect(*c) && chosen >= 0) {
        c->selected[static_cast<std::size_t>(chosen)] = true;
    }
    // The chosen item also becomes the text of the combo box, cut to its limit. Clearing the
    // selection leaves the text standing.
    if (c->tmpl.kind == ControlKind::DropDownCombo && chosen >= 0) {
        c->text = Limited(c->items[chosen], c->textLimit);
        changed(id, Aspect::Text);
    }
    changed(id, Aspect::Selection);
    scrollIntoView(*c, chosen);
}

int Form::topIndex(int id) const {
    const Control* c = find(id);
    return c ? c->topIndex : 0;
}

void Form::setTopIndex(int id, int index) {
    Control* c = find(id);
    if (c == nullptr || !IsList(c->tmpl.kind)) {
        return;
    }
    // With 20 items and 6 visible lines, index 18 becomes 14. A list shorter than its window gives
    // a negative difference and ends at 0.
    const int count = static_cast<int>(c->items.size());
    const int lines = std::max(1, host_ ? host_->visibleLines(*this, id) : 1);
    // The list cannot scroll past the point where its last line is at the bottom.
    c->topIndex = std::max(0, std::min(index, count - lines));
    changed(id, Aspect::TopIndex);
}

bool Form::isItemSelected(int id, int index) const {
    const Control* c = find(id);
    if (c == nullptr || index < 0 || index >= c->items.size()) {
        return false;
    }
    // The flags decide in a multi-select list, where `selection` is just the line last chosen.
    return IsMultiSelect(*c) ? c->selected[static_cast<std::size_t>(index)] : c->selection == index;
}

void Form::setItemSelected(int id, int index, bool on) {
    Control* c = find(id);
    if (c == nullptr || !IsList(c->tmpl.kind)) {
        return;
    }
    if (!IsMultiSelect(*c)) {
        // In a single-select list, switching off the selected item clears the selection, while
        // switching off another one selects the present item again.
        select(id, on ? index : (c->selection == index ? -1 : c->selection));
        return;
    }
    // A negative index addresses all items at once. This holds for multi-select lists only, since
    // the others have returned above.
    if (index < 0) {
        std::fill(c->selected.begin(), c->selected.end(), on);
    } else if (index < c->items.size()) {
        c->selected[static_cast<std::size_t>(index)] = on;
    }
    changed(id, Aspect::Selection);
}

void Form::setItemHeight(int id, int pixels) {
    Control* c = find(id);
    if (c != nullptr && pixels > 0) {
        c->itemHeight = pixels;
        changed(id, Aspect::ItemHeight);
    }
}

int Form::itemHeight(int id) const {
    const Control* c = find(id);
    return c ? c->itemHeight : 0;
}

// Only stores the flag and tells the host; items and selection go on changing and being reported
// while it is off.
void Form::setRedraw(int id, bool on) {
    Control* c = find(id);
    if (c != nullptr) {
        c->redraw = on;
        changed(id, Aspect::Redraw);
    }
}

bool Form::isRedrawOn(int id) const {
    const Control* c = find(id);
    return c == nullptr || c->redraw;
}

// ---- Enabling, showing, focus ----------------------------------------------------------------

void Form::enable(int id, bool on) {
    Control* c = find(id);
    // An unchanged state is not reported. The focus is not moved, even when the disabled control
    // has it.
    if (c != nullptr && c->enabled != on) {
        c->enabled = on;
        changed(id, Aspect::Enabled);
    }
}

bool Form::isEnabled(int id) const {
    const Control* c = find(id);
    return c != nullptr && c->enabled;
}

void Form::show(int id, bool on) {
    Control* c = find(id);
    if (c != nullptr && c->visible != on) {
        c->visible = on;
        changed(id, Aspect::Visible);
    }
}

bool Form::isVisible(int id) const {
    const Control* c = find(id);
    return c != nullptr && c->visible;
}

bool Form::canTakeFocus(const Control& c) const {
    switch (c.tmpl.kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
        return false;
    default:
        // A control without an id is refused because -1 in focus_ means that nothing has the
        // focus.
        return c.tmpl.id != -1 && c.enabled && c.visible;
    }
}

int Form::firstFocusable() const {
    for (const Control& c : controls_) {
        if (!canTakeFocus(c)) {
            continue;
        }
        if (c.radioGroup >= 0 && !c.checked) {
            // A radio group is entered at its checked button, when it has one.
            const bool groupHasChecked =
                std::any_of(controls_.begin(), controls_.end(), [&](const Control& other) {
                    return other.radioGroup == c.radioGroup && other.checked;
                });
            if (groupHasChecked) {
                continue;
            }
        }
        return c.tmpl.id;
    }
    return -1;
}

// Keeps the form's idea of the focus and the window's in step. fromHost is true when the window
// moved the focus itself; the host is then not told again, which would send the move round in a
// circle.
void Form::moveFocus(int id, bool fromHost) {
    // The same control is passed through when the window had been left, so that it gets
    // FocusGained again on return.
    if (id == focus_ && focusInWindow_) {
        return;
    }
    // After userLeaveWindow() the old control has already had its FocusLost, so it must not get a
    // second one.
    const int previous = focusInWindow_ ? focus_ : -1;
    // Stored before the notifications go out, so a handler that asks for the focus sees the new
    // control.
    focus_ = id;
    focusInWindow_ = true;
    if (!fromHost && host_ != nullptr) {
        host_->focusMoved(id);
    }
    if (previous != -1 && previous != id) {
        notify(previous, Notification::FocusLost);
    }
    notify(id, Notification::FocusGained);
}

void Form::focus(int id) {
    // Asks only that the control exists. The check for enabled and visible is made for user
    // actions, in userFocus().
    if (find(id) != nullptr) {
        moveFocus(id, false);
    }
}

void Form::invalidate(int id) {
    if (find(id) != nullptr) {
        changed(id, Aspect::Repaint);
    }
}

// ---- Timers, caption, services ---------------------------------------------------------------

void Form::setTimer(int timerId, int milliseconds) {
    // A timer can be started only while the dialog runs, but killTimer() works after the end as
    // well, so timers can still be cleared away.
    if (isOpen() && host_ != nullptr) {
        host_->timerSet(timerId, milliseconds);
    }
}

void Form::killTimer(int timerId) {
    if (host_ != nullptr) {
        host_->timerKilled(timerId);
    }
}

void Form::setCaption(const QString& caption) {
    // The caption is kept in the template, so unlike the state of the controls it survives a new
    // open().
    template_.caption = caption;
    if (host_ != nullptr && opened_) {
        host_->captionChanged();
    }
}

void Form::centerOverOwner() {
    if (host_ != nullptr) {
        host_->centerOverOwner();
    }
}

void Form::beep() {
    if (host_ != nullptr) {
        host_->beep();
    }
}

void Form::showHelp(int context) {
    if (host_ != nullptr) {
        host_->showHelp(context);
    }
}

MessageAnswer Form::tell(const Message& message) {
    // With no one to show the message, the answer is derived from its buttons, so a headless run
    // does not stop to wait.
    const MessageAnswer answer = messages_ ? messages_->show(message) : SafeAnswer(message.buttons);
    // Being open is asked after the message was shown, as the dialog may have ended meanwhile.
    if (message.focusId != -1 && isOpen()) {
        focus(message.focusId);
    }
    return answer;
}

// ---- The user's actions ----------------------------------------------------------------------

bool Form::takesInput(const Control* c) const {
    // Accepts null, so callers can pass the result of find() straight in and use the pointer once
    // this has returned true.
    return isOpen() && c != nullptr && c->enabled && c->visible;
}

bool Form::userClick(int id) {
    Control* c = find(id);
    if (!takesInput(c) || !IsClickable(c->tmpl.kind)) {
        return false;
    }
    // The mark changes before Clicked is sent, so the handler reads the new state. A push button
    // has no state and is just notified.
    if (c->tmpl.kind == ControlKind::CheckBox) {
        setCheckState(*c, !c->checked);
    } else if (c->tmpl.kind == ControlKind::RadioButton) {
        setCheckState(*c, true);
    }
    notify(id, Notification::Clicked);
    return true;
}

bool Form::userType(int id, const QString& typed) {
    Control* c = find(id);
    // Read-only and disabled fields refuse typing; setText() can still fill them.
    if (!takesInput(c) || !IsTextField(c->tmpl.kind) || (c->tmpl.style & kReadOnly)) {
        return false;
    }
    // `typed` is the whole new content of the field, not a keystroke. It is raised to capitals
    // before the comparison, so typing "ab" over "AB" in a kUpperCase field changes nothing and
    // notifies nobody.
    const QString text = (c->tmpl.style & kUpperCase) ? typed.toUpper() : typed;
    const QString before = c->text;
    setTextState(*c, text);
    if (c->text != before) {
        notify(id, Notification::EditUpdated);
        notify(id, Notification::EditChanged);
    }
    return true;
}

bool Form::userChoose(int id, int index) {
    Control* c = find(id);
    if (!takesInput(c) || !HasItems(c->tmpl.kind) || index < 0 || index >= c->items.size()) {
        return false;
    }
    // Choosing a line in a multi-select list toggles it and leaves the others alone.
    // SelectionChanged is sent even when the same line is chosen again.
    if (IsMultiSelect(*c)) {
        c->selection = index;
        c->selected[static_cast<std::size_t>(index)] =
            !c->selected[static_cast<std::size_t>(index)];
        changed(id, Aspect::Selection);
    } else {
        select(id, index);
    }
    notify(id, Notification::SelectionChanged);
    return true;
}

bool Form::userDoubleClick(int id, int index) {
    Control* c = find(id);
    if (!takesInput(c) || !IsList(c->tmpl.kind) || index < 0 || index >= c->items.size()) {
        return false;
    }
    // A line that is already current is not chosen again, because in a multi-select list that
    // would toggle its flag.
    if (c->selection != index) {
        userChoose(id, index);
    }
    notify(id, Notification::DoubleClicked);
    return true;
}

bool Form::userSetItemSelected(int id, int index, bool on) {
    Control* c = find(id);
    if (!takesInput(c) || !IsMultiSelect(*c) || index < 0 || index >= c->items.size()) {
        return false;
    }
    c->selection = index;
    // Sets the flag to the given value instead of toggling it, so repeating the call does no harm
    // to the state.
    c->selected[static_cast<std::size_t>(index)] = on;
    changed(id, Aspect::Selection);
    notify(id, Notification::SelectionChanged);
    return true;
}

bool Form::userFocus(int id) {
    const Control* c = find(id);
    if (!takesInput(c) || !canTakeFocus(*c)) {
        return false;
    }
    moveFocus(id, true);
    return true;
}

// focus_ keeps its id while the window is inactive, so the return to the same control can be
// recognised in moveFocus().
void Form::userLeaveWindow() {
    if (focusInWindow_ && focus_ != -1) {
        focusInWindow_ = false;
        notify(focus_, Notification::FocusLost);
    }
}

void Form::userScroll(int id, int top) {
    Control* c = find(id);
    if (c != nullptr && IsList(c->tmpl.kind)) {
        // The scrolling has already happened on the host's side, so the position is stored without
        // a report.
        c->topIndex = std::max(0, top);
    }
}

void Form::userClose() {
    if (isOpen()) {
        onClose();
    }
}

void Form::userTimer(int timerId) {
    // A timer that fires after the dialog ended is ignored.
    if (isOpen()) {
        onTimer(timerId);
    }
}

int Form::defaultButton() const {
    for (const Control& c : controls_) {
        if (c.tmpl.kind == ControlKind::PushButton && (c.tmpl.style & kDefaultButton)) {
            return c.tmpl.id;
        }
    }
    return -1;
}

void Form::userEnter() {
    // In a child panel, Enter does nothing here.
    if (!isOpen() || template_.childPanel) {
        return;
    }
    int id = -1;
    // A focused push button comes first, then the button with the default style, then kIdOk. If
    // the one found is disabled or hidden, nothing happens; the next candidate is not tried.
    if (const Control* focused = find(focus_);
        focused && focusInWindow_ && focused->tmpl.kind == ControlKind::PushButton) {
        id = focus_;
    }
    if (id == -1) {
        id = defaultButton();
    }
    if (id == -1 && find(kIdOk) != nullptr) {
        id = kIdOk;
    }
    const Control* button = find(id);
    if (takesInput(button)) {
        notify(id, Notification::Clicked);
    }
}

void Form::userEscape() {
    if (!isOpen() || template_.childPanel) {
        return;
    }
    const Control* cancel = find(kIdCancel);
    if (cancel == nullptr) {
        // Without a Cancel button Escape closes the form. A disabled one blocks Escape, while a
        // hidden but enabled one still answers it.
        userClose();
    } else if (cancel->enabled) {
        notify(kIdCancel, Notification::Clicked);
    }
}

void Form::userTab(bool forward) {
    if (!isOpen() || controls_.empty()) {
        return;
    }
    const int count = static_cast<int>(controls_.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (controls_[i].tmpl.id == focus_) {
            at = i;
        }
    }
    // A radio group is one stop for the Tab key, so its other buttons are skipped when leaving it.
    const int leavingGroup = at >= 0 ? controls_[at].radioGroup : -1;
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the sum from going negative. With 5 controls, forward from 4 gives (4
        // + 1 + 5) % 5 = 0 and backward from 0 gives 4. When `at` is -1, the search starts at the
        // first control going forward and at the last going backward.
        const int i =
            ((at < 0 ? (forward ? -1 : 0) : at) + (forward ? step : -step) + count) % count;
        const Control& c = controls_[i];
        if (!canTakeFocus(c) || (leavingGroup >= 0 && c.radioGroup == leavingGroup)) {
            continue;
        }
        int target = c.tmpl.id;
        // A group is entered at its checked button; with none checked, at the button the search
        // came upon.
        if (c.radioGroup >= 0) {
            for (const Control& other : controls_) {
                if (other.radioGroup == c.radioGroup && other.checked && canTakeFocus(other)) {
                    target = other.tmpl.id;
                }
            }
        }
        focus(target);
        return;
    }
}

void AddItems(Form& form, int id, std::initializer_list<const char*> texts) {
    // The texts are read as Latin-1 and appended in their order; items already there stay.
    for (const char* text : texts) {
        form.addItem(id, QString::fromLatin1(text));
    }
}

bool AnswerStandardButtons(Form& form, int id, Notification notification, int helpContext,
                           const std::function<void()>& pressOk) {
    // Returns true for these three buttons whatever the notification, so the caller can stop
    // there, but acts only on a click. OK does not end the form here: that is left to pressOk,
    // which can keep it open.
    if (id != kIdOk && id != kIdCancel && id != kIdHelp) {
        return false;
    }
    if (notification == Notification::Clicked) {
        if (id == kIdOk) {
            pressOk();
        } else if (id == kIdCancel) {
            form.endDialog(-1);
        } else {
            form.showHelp(helpContext);
        }
    }
    return true;
}

} // namespace zelmora::forms
