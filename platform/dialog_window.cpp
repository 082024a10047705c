/*
 * Shows a form as a Qt dialog: it makes a widget for each template control, passes the user's
 * actions to the form and copies the form's state back into the widgets. The form holds the state;
 * a slot calls one of its user methods, and changes come back through controlChanged, which ends
 * in mirror. While mirroring_ is above zero the slots ignore signals, so that mirrored changes do
 * not return as user input. openForm has to come before the window is shown or its loop is run.
 * detach cuts the link to the form, after which form_ is null.
 */
#include "platform/dialog_window.h"

#include "model/message_sink.h"
#include "platform/control_accessibility.h"
#include "platform/dialog.h"
#include "platform/dialog_controls.h"
#include "platform/fixed_pitch_font.h"
#include "platform/form_window.h"
#include "platform/help.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace zelmora::platform {
namespace {

// Right wins when a style has both bits, and left is the case without either. The caller adds the
// vertical part.
Qt::Alignment textAlignment(unsigned style) {
    if (style & kAlignRight) {
        return Qt::AlignRight;
    }
    if (style & kAlignCenter) {
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// The link from a form to its window: the constructor enters it, detach removes it and
// DialogWindow::of reads it. The key is the form's address, so an entry must not outlast its form.
QHash<const Form*, DialogWindow*>& windows() {
    static QHash<const Form*, DialogWindow*> byForm;
    return byForm;
}

// Qt's own default for a line edit without a limit.
constexpr int kNoLineEditLimit = 32767;

// Null for a multi-line field and for a drop-down list without typing; callers then skip their
// step or try the other kind of field.
QLineEdit* lineEditOf(const DialogControl& entry) {
    if (auto* line = qobject_cast<QLineEdit*>(entry.widget)) {
        return line;
    }
    if (auto* combo = qobject_cast<QComboBox*>(entry.widget)) {
        return combo->lineEdit();
    }
    return nullptr;
}

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    items.reserve(combo->count());
    for (int i = 0; i < combo->count(); ++i) {
        items.append(combo->itemText(i));
    }
    return items;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    items.reserve(list->count());
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->item(i)->text());
    }
    return items;
}

// Brings `shown` to `wanted` with the fewest removals and insertions around a common start and
// end, so that adding, inserting, deleting or renaming one line touches that line only.
template <class Remove, class Insert>
void syncItems(const QStringList& shown, const QStringList& wanted, Remove remove, Insert insert) {
    const qsizetype limit = std::min(shown.size(), wanted.size());
    qsizetype head = 0;
    while (head < limit && shown[head] == wanted[head]) {
        ++head;
    }
    qsizetype tail = 0;
    // The bound keeps the common end from overlapping the common start. For A A shown and A
    // wanted, head is 1 and tail has to stay 0, so that exactly one line is removed.
    while (tail < limit - head &&
           shown[shown.size() - 1 - tail] == wanted[wanted.size() - 1 - tail]) {
        ++tail;
    }
    // Removed from the back, so that the indexes of the lines still to be removed stay valid.
    for (qsizetype i = shown.size() - tail - 1; i >= head; --i) {
        remove(static_cast<int>(i));
    }
    // Inserted from the front: each index is the line's final place, since all lines before it are
    // already right.
    for (qsizetype i = head; i < wanted.size() - tail; ++i) {
        insert(static_cast<int>(i), wanted[i]);
    }
}

} // namespace

// ---- Life --------------------------------------------------------------------------------

DialogWindow::DialogWindow(Form& form, FormPainter* painter, QWidget* owner, bool childPanel)
    : QDialog(owner), form_(&form), painter_(painter), units_(dialogFont(form.dialogTemplate())) {
    installControlAccessibility();
    // Entered before anything is built, so that a lookup by form finds this window from here on.
    windows().insert(&form, this);
    const forms::DialogTemplate& tmpl = form.dialogTemplate();
    setObjectName(tmpl.name);
    setFont(dialogFont(tmpl));
    if (childPanel) {
        setWindowFlags(Qt::Widget);
        setAutoFillBackground(true);
        // Besides the width of the frame, a border other than 0 marks the window as a child panel:
        // the key handling and captionChanged test it.
        border_ = 1;
    } else if (tmpl.closeGreyed) {
        // Customised flags without the close hint: the title bar offers no Close.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle(tmpl.caption);
    } else {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        setWindowTitle(tmpl.caption);
    }
    // Has to follow the choice of border_, because createControl shifts each control by it.
    build();
    const QSize client(units_.toPixelsX(tmpl.width), units_.toPixelsY(tmpl.height));
    // The template's size is the client area, and the border is added on both sides: a client of
    // 338 by 195 pixels makes a panel of 340 by 197.
    baseSize_ = client + QSize(2 * border_, 2 * border_);
    // The template's size is also the smallest one, so a resizable window can only grow from the
    // layout it was built with. Child panels stay fixed whatever their template says.
    if (tmpl.resizable && !childPanel) {
        setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
        setMinimumSize(baseSize_);
        resize(baseSize_);
        setSizeGripEnabled(true);
    } else {
        setFixedSize(baseSize_);
    }
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resize events can come before baseSize_ is set or after the form has been detached; there is
    // nothing to lay out from then.
    if (!form_ || !form_->dialogTemplate().resizable || baseSize_.isEmpty()) {
        return;
    }
    // Each control keeps its place, grows with the window or follows its right or bottom edge,
    // as its template says.
    const int dx = std::max(0, width() - baseSize_.width());
    // The growth is measured against the built size and not against the last one, so repeated
    // resizing adds up no errors.
    const int dy = std::max(0, height() - baseSize_.height());
    for (const DialogControl& c : controls_) {
        // Controls inside a group box have no base rectangle. They are children of the box, move
        // along with it and keep their place within it.
        if (c.base.isNull()) {
            continue;
        }
        // Example with a window 40 pixels wider than built: a control at x 200 with width 60 moves
        // to x 240 if it follows the right edge, or becomes 100 wide if it grows.
        QRect r = c.base;
        if (c.style & forms::kFollowRight) {
            r.translate(dx, 0);
        }
        if (c.style & forms::kFollowBottom) {
            r.translate(0, dy);
        }
        if (c.style & forms::kGrowWidth) {
            r.setWidth(r.width() + dx);
        }
        if (c.style & forms::kGrowHeight) {
            r.setHeight(r.height() + dy);
        }
        c.widget->setGeometry(r);
    }
}

DialogWindow::~DialogWindow() {
    // Deleted with its owner while the form still runs here: the form ends, unseen.
    Form* form = form_;
    // detach clears form_, which is why the pointer was saved. Ending the form after it means that
    // the form no longer has this half-destroyed window as its host.
    detach();
    if (form != nullptr) {
        form->endDialog(-1);
    }
    if (loop_ != nullptr) {
        loop_->exit();
    }
}

DialogWindow* DialogWindow::of(const Form& form) {
    return windows().value(&form, nullptr);
}

bool DialogWindow::openForm() {
    // A form that brings its own message sink keeps it. Otherwise the window supplies one, owns it
    // and takes it back in detach.
    if (form_->messages() == nullptr) {
        messages_ = std::make_unique<MessageBoxSink>(this);
        form_->setMessages(messages_.get());
    }
    if (!form_->open(this)) {
        return false;
    }
    // The widgets were built from the template, as the form's state was; this catches the rest.
    mirrorAll();
    // The form's handlers run during open and may end the form or detach it from this window,
    // hence both tests.
    return form_ != nullptr && form_->isOpen();
}

void DialogWindow::detach() {
    // Stopped even when the form has already gone, so that no tick arrives between detaching and
    // the delayed deletion.
    for (auto& [timerId, timer] : timers_) {
        timer->stop();
    }
    if (form_ == nullptr) {
        return;
    }
    Form* form = form_;
    // Cleared before the form is called, so that anything coming back from it finds the window
    // detached, and a second detach stops at the test above.
    form_ = nullptr;
    form->releaseHost(this);
    // Only the sink made by this window is taken away, as it is destroyed with the window; one
    // that was set in the meantime stays.
    if (messages_ != nullptr && form->messages() == messages_.get()) {
        form->setMessages(nullptr);
    }
    windows().remove(form);
}

void DialogWindow::runModalLoop() {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
}

// The gate in front of the form's user methods. It closes when the form has ended, which can be
// earlier than detach, for instance while a modal window waits to be removed.
bool DialogWindow::takesUserInput() const {
    return form_ != nullptr && form_->isOpen();
}

// ---- Building ----------------------------------------------------------------------------

void DialogWindow::build() {
    // Entries are made for all templates first, so that index i means the same control in both
    // lists even though group boxes get their widgets out of order.
    const std::vector<ControlTemplate>& templates = form_->dialogTemplate().controls;
    std::vector<DialogControl> entries;
    entries.reserve(templates.size());
    for (const ControlTemplate& control : templates) {
        entries.push_back({control.id, control.kind, control.style, nullptr, nullptr, nullptr, {}});
    }

    // Group boxes first, the largest first, so that each box exists before what it frames.
    std::vector<std::size_t> boxes;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (templates[i].kind == ControlKind::GroupBox) {
            boxes.push_back(i);
        }
    }
    // Equal areas keep the template's order. Making the outer box first lets placeInFrame find it
    // when the box inside it is placed.
    std::stable_sort(boxes.begin(), boxes.end(), [&templates](std::size_t a, std::size_t b) {
        return templates[a].width * templates[a].height > templates[b].width * templates[b].height;
    });
    QButtonGroup* radioGroup = nullptr;
    for (std::size_t i : boxes) {
        entries[i].widget = createControl(templates[i], radioGroup, entries[i]);
    }

    ControlKind previousKind = ControlKind::Static;
    StaticText* label = nullptr; // the static text just before the control, if any
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const ControlTemplate& control = templates[i];
        // Radio buttons form a group until a radio button that starts a new one or another
        // kind of control.
        if (control.kind != ControlKind::RadioButton || previousKind != ControlKind::RadioButton ||
            (control.style & kGroupStart)) {
            // Two radio buttons, a check box and another radio button thus give two groups.
            // createControl makes the new group when it meets the next radio button.
            radioGroup = nullptr;
        }
        previousKind = control.kind;
        DialogControl& entry = entries[i];
        // Group boxes already have their widget from the pass above; here they only get their name
        // and styles.
        if (entry.widget == nullptr) {
            entry.widget = createControl(control, radioGroup, entry);
        }
        QWidget* widget = entry.widget;
        widget->setObjectName(QStringLiteral("control%1").arg(control.id));
        // Called before label moves on, so that a control is named by the static text directly in
        // front of it and not by itself.
        nameForAccessibility(control.kind, widget, label);
        // Null for any other kind of control, so a label names at most the one control that
        // follows it.
        label = qobject_cast<StaticText*>(widget);
        if (control.style & kFixedFont) {
            widget->setFont(FixedPitchFont());
        }
        if (control.style & kDisabled) {
            widget->setEnabled(false);
        }
        if (control.style & kHidden) {
            widget->hide();
        }
    }

    // Stored before connecting, since the slots reach their control through find. byId_ holds
    // positions in this vector and find hands out pointers into it, so it must not be reordered or
    // resized later.
    controls_ = std::move(entries);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // Of several controls with the same ID the first one answers to it; mirrorAll passes over
        // the others by the same rule. The ID -1 means that a control has none.
        if (controls_[i].id != -1 && !byId_.contains(controls_[i].id)) {
            byId_.insert(controls_[i].id, i);
        }
        connectSignals(controls_[i]);
    }
}

void DialogWindow::nameForAccessibility(ControlKind kind, QWidget* widget, StaticText* label) {
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo:
    case ControlKind::ListBox:
        // Controls without a text of their own are named by the label in front of them, so a
        // drop-down list is announced by what it sets, not by its current value.
        if (label != nullptr) {
            // Also sets the accessible name of the widget, and repeats it whenever the label's
            // text changes.
            label->setMnemonicBuddy(widget);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget->parentWidget())) {
            // One without a label goes by the frame around it, as the title reads.
            widget->setAccessibleName(withoutMnemonics(box->title()).trimmed());
        }
        break;
    case ControlKind::GroupBox:
        // Named by its title as it reads, without the mark of its mnemonic.
        widget->setAccessibleName(
            withoutMnemonics(static_cast<QGroupBox*>(widget)->title()).trimmed());
        break;
    case ControlKind::CheckBox:
        // A check box without a text of its own (one of a column under a heading) goes by the
        // label in front of it.
        if (label != nullptr && static_cast<QAbstractButton*>(widget)->text().isEmpty()) {
            // This label has no buddy, so its text() is already without the marks.
            widget->setAccessibleName(label->text());
        }
        break;
    case ControlKind::Static:
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::OwnerDrawButton:
        break; // named by their own text, or by the code that draws them
    }
}

// Finds the smallest group box that holds the whole rectangle and makes the widget its child. A
// control that sticks out of a box, even by a pixel, is not framed by it and stays with the next
// larger box or the window.
void DialogWindow::placeInFrame(QWidget* widget, QRect geometry) {
    // A control inside a group box's frame is the box's child, at the same place on screen.
    QWidget* frame = nullptr;
    QRect frameRect;
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        // Boxes can be nested, so their positions are converted to window coordinates before they
        // are compared with the control's.
        const QRect boxRect(box->mapTo(this, QPoint(0, 0)), box->size());
        if (box != widget && boxRect.contains(geometry) &&
            (frame == nullptr || frameRect.contains(boxRect))) {
            frame = box;
            frameRect = boxRect;
        }
    }
    if (frame != nullptr) {
        // The widget was the last one made, so it stays last in the focus chain.
        widget->setParent(frame);
        // From window to box coordinates: a control at (15, 40) in a box at (10, 20) ends up at
        // (5, 20).
        geometry.translate(-frameRect.topLeft());
    }
    widget->setGeometry(geometry);
}

// Makes the widget for one template control, sets it up from the style bits and places it.
// radioGroup is shared between calls: the first radio button of a run creates the group and the
// following ones join it until build resets the pointer. The radio group, the delegate and the
// base rectangle are noted in entry.
QWidget* DialogWindow::createControl(const ControlTemplate& control, QButtonGroup*& radioGroup,
                                     DialogControl& entry) {
    QRect geometry = units_.toPixels(control.x, control.y, control.width, control.height);
    geometry.translate(border_, border_);
    const int id = control.id;
    QWidget* widget = nullptr;

    switch (control.kind) {
    case ControlKind::Static: {
        auto* label = new StaticText(this);
        label->setTemplateText(control.text);
        label->setAlignment(textAlignment(control.style) | Qt::AlignTop);
        // Wraps only where two lines fit. With a character height of 13 pixels a text 8 units high
        // is 13 pixels and stays on one line, while one of 16 units is 26 pixels and wraps.
        label->setWordWrap(geometry.height() >= 2 * units_.baseY());
        widget = label;
        break;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(control.text, this);
        // The box is a frame and no stop for Tab; its mnemonic is handled by focusAfterGroupBox.
        box->setFocusPolicy(Qt::NoFocus);
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(control.text, this);
        button->setAutoDefault(true);
        button->setDefault((control.style & kDefaultButton) != 0);
        widget = button;
        break;
    }
    case ControlKind::CheckBox:
        widget = new WholeAreaButton<QCheckBox>(control.text, this);
        break;
    case ControlKind::RadioButton: {
        auto* radio = new WholeAreaButton<QRadioButton>(control.text, this);
        // Qt's automatic exclusion works among siblings, and one frame can hold several groups.
        // The button group does it instead.
        radio->setAutoExclusive(false);
        if (radioGroup == nullptr) {
            radioGroup = new QButtonGroup(this);
            radioGroup->setExclusive(true);
        }
        radioGroup->addButton(radio);
        entry.radioGroup = radioGroup;
        widget = radio;
        break;
    }
    case ControlKind::Edit:
        if (control.style & kMultiLine) {
            auto* edit = new QPlainTextEdit(this);
            edit->setPlainText(control.text);
            edit->setReadOnly((control.style & kReadOnly) != 0);
            // Otherwise Tab would type a tab character and the keyboard could not leave the field.
            edit->setTabChangesFocus(true);
            edit->setVerticalScrollBarPolicy(
                (control.style & kVerticalScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            widget = edit;
        } else {
            auto* edit = new QLineEdit(control.text, this);
            edit->setAlignment(textAlignment(control.style) | Qt::AlignVCenter);
            edit->setReadOnly((control.style & kReadOnly) != 0);
            // A limit of 0 means none was given, and the field keeps Qt's default length.
            if (control.textLimit > 0) {
                edit->setMaxLength(control.textLimit);
            }
            if (control.style & kUpperCase) {
                edit->setValidator(new UpperCaseValidator(edit));
            }
            widget = edit;
        }
        break;
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo: {
        auto* combo = new QComboBox(this);
        if (control.kind == ControlKind::DropDownCombo) {
            combo->setEditable(true);
            // Without these two lines Enter would add the typed text to the list, and the
            // completer would extend what the user types.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            if (control.textLimit > 0) {
                combo->lineEdit()->setMaxLength(control.textLimit);
            }
            if (control.style & kUpperCase) {
                combo->lineEdit()->setValidator(new UpperCaseValidator(combo->lineEdit()));
            }
            combo->setEditText(control.text);
        }
        // The template's height includes the dropped-down list; the closed box takes the
        // platform's height for one line, and the list shows as many lines as the rest holds.
        const int closedHeight = combo->sizeHint().height();
        const int lineHeight = std::max(1, combo->fontMetrics().height());
        // For 100 pixels in the template, a closed box of 24 and lines of 15, the list shows 76 /
        // 15 = 5 lines. At least one is shown when the template leaves no room.
        combo->setMaxVisibleItems(std::max(1, (geometry.height() - closedHeight) / lineHeight));
        geometry.setHeight(closedHeight);
        widget = combo;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(this);
        list->setUniformItemSizes(true);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // In a list with check boxes the checks carry the selected state, so the highlight is left
        // as a single caret line.
        list->setSelectionMode((control.style & kMultiSelect) && !(control.style & kCheckBoxes)
                                   ? QAbstractItemView::MultiSelection
                                   : QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (control.style & kOwnerDrawn) {
            auto* delegate = new OwnerDrawDelegate(
                [this, id](int index, QPainter& painter, const QRect& rect, bool selected,
                           bool hasFocus) {
                    // A form can be opened without a painter; its owner-drawn lines then stay
                    // empty.
                    if (painter_ != nullptr) {
                        painter_->drawListItem(id, index, painter, rect, selected, hasFocus);
                    }
                },
                list->fontMetrics().height(), list);
            list->setItemDelegate(delegate);
            // Kept so that a line height set by the form can be passed on later. Until then a line
            // is as high as the list's font.
            entry.delegate = delegate;
        }
        widget = list;
        break;
    }
    case ControlKind::OwnerDrawButton:
        widget = new OwnerDrawButton(
            [this, id](QPainter& painter, const QRect& rect) {
                if (painter_ != nullptr) {
                    painter_->drawItem(id, painter, rect);
                }
            },
            this);
        break;
    }
    placeInFrame(widget, geometry);
    // Only direct children of the window take part in resizeEvent; for the others the base stays
    // null.
    if (widget->parentWidget() == this) {
        entry.base = widget->geometry();
    }
    return widget;
}

void DialogWindow::connectSignals(const DialogControl& entry) {
    const int id = entry.id;
    QWidget* widget = entry.widget;
    if (entry.kind == ControlKind::GroupBox) {
        // Installed before the test for an ID, because a frame without one can have a mnemonic in
        // its title too.
        widget->installEventFilter(this); // for its title's mnemonic
    }
    if (id == -1) {
        return; // the code never addresses it, and the form keeps no state for it
    }
    switch (entry.kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
        return;
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::OwnerDrawButton:
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, [this, id] {
            // The button has already changed its look when clicked arrives, so a refusal has to be
            // undone on screen. All checks are restored, since a click on a radio button also
            // clears its neighbour.
            if (mirroring_ == 0 && takesUserInput() && !form_->userClick(id)) {
                mirrorChecks(); // refused: the button shows the form's state again
            }
        });
        break;
    case ControlKind::Edit:
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // textEdited comes from typing only and not from setText. The multi-line field below
            // has no such signal, so there the guard in userEdited tells the two apart.
            connect(line, &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { userEdited(id, text); });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            connect(plain, &QPlainTextEdit::textChanged, this,
                    [this, id, plain] { userEdited(id, plain->toPlainText()); });
        }
        break;
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo: {
        auto* combo = static_cast<QComboBox*>(widget);
        // activated reports the user's choice only, also when the same entry is picked again; a
        // change of the index by mirrorCombo does not send it.
        connect(combo, &QComboBox::activated, this, [this, id](int index) {
            if (mirroring_ != 0 || !takesUserInput()) {
                return;
            }
            form_->userChoose(id, index);
            // What the form did not take shows as the form has it.
            if (const DialogControl* c = find(id); c != nullptr && form_ != nullptr) {
                mirror(*c, Aspect::Selection);
            }
        });
        if (QLineEdit* line = combo->lineEdit()) {
            connect(line, &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { userEdited(id, text); });
            // The typed part is a widget of its own inside the combo box. controlOf climbs from it
            // to the combo box, so its events count for that control.
            line->installEventFilter(this);
        }
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        if (entry.style & kCheckBoxes) {
            // A check is the line's selected state; the caret is the widget's own.
            connect(list, &QListWidget::itemChanged, this, [this, id, list](QListWidgetItem* item) {
                if (mirroring_ != 0 || !takesUserInput()) {
                    return;
                }
                const int row = list->row(item);
                const bool on = item->checkState() == Qt::Checked;
                // itemChanged also reports changes of text or tip. Comparing with the form's state
                // lets only a real change of the check through.
                if (form_->isItemSelected(id, row) != on &&
                    !form_->userSetItemSelected(id, row, on)) {
                    if (const DialogControl* c = find(id)) {
                        mirror(*c, Aspect::Selection);
                    }
                }
            });
            connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                    [this, id](int top) {
                        if (mirroring_ == 0 && form_ != nullptr) {
                            form_->userScroll(id, top);
                        }
                    });
            // Lists with check boxes stop here: moving the caret or a double click there is not
            // reported to the form.
            break;
        }
        connect(list, &QListWidget::itemSelectionChanged, this, [this, id] {
            // Looked up by ID at the time of the signal, because the entry passed to this function
            // is not captured.
            if (const DialogControl* c = find(id)) {
                userListSelection(*c);
            }
        });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, id, list](QListWidgetItem* item) {
                    if (mirroring_ == 0 && takesUserInput()) {
                        form_->userDoubleClick(id, list->row(item));
                    }
                });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, id](int top) {
            // Scrolling is passed on even after the form has ended, as long as it is attached; the
            // other slots ask takesUserInput.
            if (mirroring_ == 0 && form_ != nullptr) {
                form_->userScroll(id, top);
            }
        });
        break;
    }
    }
    // For focus events. Static texts, group boxes and controls without an ID have returned before
    // this point.
    widget->installEventFilter(this);
}

const DialogControl* DialogWindow::find(int id) const {
    const auto it = byId_.constFind(id);
    return it == byId_.cend() ? nullptr : &controls_[*it];
}

QWidget* DialogWindow::controlWidget(int id) const {
    const DialogControl* c = find(id);
    return c ? c->widget : nullptr;
}

// ---- The user's actions ------------------------------------------------------------------

void DialogWindow::userEdited(int id, const QString& text) {
    // Stops text that was set by mirroring, and text that arrives after the form has ended.
    if (mirroring_ != 0 || !takesUserInput()) {
        return;
    }
    const DialogControl* c = find(id);
    // form_ is tested again after the call, because a handler run by userType may have closed the
    // window.
    if (!form_->userType(id, text) && c != nullptr && form_ != nullptr) {
        mirror(*c, Aspect::Text); // refused: the field shows the form's text again
    }
}

void DialogWindow::userListSelection(const DialogControl& entry) {
    if (mirroring_ != 0 || !takesUserInput()) {
        return;
    }
    auto* list = static_cast<QListWidget*>(entry.widget);
    // as_const picks the const overload of find, since the state is only read here.
    const Form::Control* state = std::as_const(*form_).find(entry.id);
    if (state == nullptr) {
        return;
    }
    if (entry.style & kMultiSelect) {
        // Each line whose state the user changed, the line with the caret last.
        const int caret = list->currentRow();
        std::vector<int> changed;
        for (int i = 0; i < list->count() && i < static_cast<int>(state->selected.size()); ++i) {
            if (list->item(i)->isSelected() != state->selected[static_cast<std::size_t>(i)]) {
                if (i != caret) {
                    changed.push_back(i);
                }
            }
        }
        if (caret >= 0 && caret < list->count() &&
            caret < static_cast<int>(state->selected.size()) &&
            list->item(caret)->isSelected() != state->selected[static_cast<std::size_t>(caret)]) {
            changed.push_back(caret);
        }
        for (int i : changed) {
            // The first refusal, or a handler that detaches the form, ends the reports. The lines
            // left over are put back by the mirroring below.
            if (form_ == nullptr ||
                !form_->userSetItemSelected(entry.id, i, list->item(i)->isSelected())) {
                break;
            }
        }
    } else {
        // With nothing selected row is -1, which is not sent to the form; the form's own selection
        // is shown again instead.
        const auto rows = list->selectionModel()->selectedRows();
        const int row = rows.isEmpty() ? -1 : rows.first().row();
        if (row != state->selection && row >= 0) {
            form_->userChoose(entry.id, row);
        }
    }
    // What the form did not take (a cleared line, a refused choice) shows as the form has it.
    if (form_ != nullptr) {
        mirror(entry, Aspect::Selection);
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric pad carries the keypad modifier and still counts as plain, while
    // Ctrl+Enter does not.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool panel = border_ != 0;
    if (!panel && event->matches(QKeySequence::HelpContents) && takesUserInput()) {
        // Help on this dialog: what its Help button shows, or the contents without one.
        const Form::Control* help = std::as_const(*form_).find(forms::kIdHelp);
        // A hidden or disabled Help button is treated like a missing one, and the general contents
        // open.
        if (help != nullptr && help->visible && help->enabled) {
            form_->userClick(forms::kIdHelp);
        } else {
            showHelpContents(this);
        }
        return;
    }
    if (plain && !panel && takesUserInput()) {
        if (event->key() == Qt::Key_Escape) {
            form_->userEscape();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            form_->userEnter();
            return;
        }
    }
    if (plain && !panel &&
        (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
         event->key() == Qt::Key_Enter)) {
        return; // an ended form takes no keys; QDialog would close the window by itself
    }
    // Goes past QDialog, whose own handling of Escape and Enter would close the window or press a
    // button. A child panel's keys thus travel on to its parent.
    QWidget::keyPressEvent(event);
}

// Climbs from an inner widget, such as the edit field of a combo box, to the first ancestor that
// is a control of the form. Null for the window itself and for widgets outside it.
const DialogControl* DialogWindow::controlOf(const QWidget* widget) const {
    // The innermost control: a group box is an ancestor of the controls it frames.
    for (const QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
        for (const DialogControl& c : controls_) {
            if (c.widget == w) {
                return &c;
            }
        }
    }
    return nullptr;
}

bool DialogWindow::focusNextPrevChild(bool next) {
    // The form moves the focus, a radio group counting as one stop entered at its checked
    // button, as dialogs always have.
    if (!takesUserInput()) {
        return QDialog::focusNextPrevChild(next);
    }
    // focusMoved uses this reason when the form picks the next control, and a line edit selects
    // its whole text on it. It is reset afterwards, so that focus moved by code counts as neither
    // Tab nor Backtab.
    focusReason_ = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    form_->userTab(next);
    focusReason_ = Qt::OtherFocusReason;
    return true;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The form decides: its onClose ends it, or keeps it open.
    event->ignore();
    if (takesUserInput()) {
        form_->userClose();
    }
}

// Replaces QDialog's own version, so accept() and the like end the form and do not hide the window
// directly. Hiding is left to ended and runModal.
void DialogWindow::done(int result) {
    if (takesUserInput()) {
        form_->endDialog(result);
    }
}

void DialogWindow::reject() {
    // Takes the same way as the close button, so the form's onClose decides here as well.
    if (takesUserInput()) {
        form_->userClose();
    }
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centerAfterShow_) {
        centerAfterShow_ = false;
        centerOverOwner();
        // centerOverOwner sets the flag itself, so it is cleared once more. A window that is
        // hidden and shown again stays where the user moved it.
        centerAfterShow_ = false;
    }
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (border_ > 0) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // drawRect with a thin pen reaches one pixel past the given size, so a panel 100 wide
        // needs a rectangle of 99 to keep its right and bottom lines visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// A group box's mnemonic goes to the first control after the box that can take the focus, as
// dialogs have always done: disabled controls at the top of the box are passed over.
bool DialogWindow::focusAfterGroupBox(const QWidget* box) {
    const auto at = std::find_if(controls_.begin(), controls_.end(),
                                 [box](const DialogControl& c) { return c.widget == box; });
    if (at == controls_.end()) {
        return false;
    }
    // The position found in controls_ is used in the form's list too, which relies on both
    // following the order of the template.
    const std::vector<Form::Control>& states = form_->controls();
    for (auto i = static_cast<std::size_t>(at - controls_.begin()) + 1; i < states.size(); ++i) {
        if (form_->canTakeFocus(states[i])) {
            // A control without an ID is not found. The search still ends there, and the focus
            // stays where it was.
            if (const DialogControl* c = find(states[i].tmpl.id)) {
                c->widget->setFocus(Qt::ShortcutFocusReason);
            }
            break;
        }
    }
    // The mnemonic counts as handled even when no control could take the focus.
    return true;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && takesUserInput()) {
        const auto* box = qobject_cast<QGroupBox*>(watched);
        // A checkable box keeps Qt's own answer to its mnemonic, and so does one that is not among
        // the controls.
        if (box != nullptr && !box->isCheckable() && focusAfterGroupBox(box)) {
            return true;
        }
    }
    const bool in = event->type() == QEvent::FocusIn;
    if ((in || event->type() == QEvent::FocusOut) && takesUserInput()) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        const DialogControl* c = controlOf(qobject_cast<QWidget*>(watched));
        // Opening a drop-down list or a context menu takes the focus for a moment with the popup
        // reason; for the form the control has not lost it.
        if (focus->reason() != Qt::PopupFocusReason && c != nullptr && c->id != -1) {
            if (in) {
                form_->userFocus(c->id);
            } else {
                // Within the window the next control's FocusIn moves the form's focus; the
                // focus leaves the form only when it goes to another window (or none).
                QWidget* now = QApplication::focusWidget();
                // Focus on this window or on anything inside it does not count as leaving.
                if (now == nullptr || (now != this && !isAncestorOf(now))) {
                    form_->userLeaveWindow();
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- FormHost: the form's reports ---------------------------------------------------------

void DialogWindow::controlChanged(int id, Aspect aspect) {
    // A report about an ID without a widget is dropped.
    if (const DialogControl* c = find(id)) {
        mirror(*c, aspect);
    }
}

void DialogWindow::captionChanged() {
    // A child panel has no title bar to show the caption in.
    if (form_ != nullptr && border_ == 0) {
        setWindowTitle(form_->caption());
    }
}

void DialogWindow::focusMoved(int id) {
    if (const DialogControl* c = find(id)) {
        // setFocus leads to a FocusIn event, which eventFilter passes to the form as userFocus.
        c->widget->setFocus(focusReason_);
    }
}

void DialogWindow::timerSet(int timerId, int milliseconds) {
    // A reference into the map: an unknown ID gets a null entry, which is filled in place. A known
    // one keeps its timer and its single connection, and start below begins its interval anew.
    QTimer*& timer = timers_[timerId];
    if (timer == nullptr) {
        timer = new QTimer(this);
        // Dialogs count ticks for their time-outs: a coarse timer may fire up to 5 % early.
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, timerId] {
            if (takesUserInput()) {
                form_->userTimer(timerId);
            }
        });
    }
    timer->start(std::max(0, milliseconds));
}

void DialogWindow::timerKilled(int timerId) {
    const auto it = timers_.find(timerId);
    if (it != timers_.end()) {
        // Stopped but kept, so that setting the same timer again reuses it.
        it->second->stop();
    }
}

void DialogWindow::ended() {
    for (auto& [timerId, timer] : timers_) {
        timer->stop();
    }
    // Three cases: a running modal loop is told to return, a modal window still being opened is
    // left to runModal, and a modeless window removes itself.
    if (loop_ != nullptr) {
        loop_->exit(); // runModal hides and deletes the window once its loop has returned
        return;
    }
    // runModal sets the modality before it opens the form, so the test already holds during the
    // opening handlers. runModal then sees that the form is no longer open and cleans up.
    if (isModal() || windowModality() != Qt::NonModal) {
        return; // a modal run that has not reached its loop yet
    }
    // A modeless window: this may run inside one of its own handlers, so it is deleted once
    // they have returned.
    detach();
    hide();
    deleteLater();
}

void DialogWindow::beep() {
    // Qualified, as the bare name would call this method again without end.
    platform::beep();
}

void DialogWindow::showHelp(int context) {
    showHelpContext(this, context);
}

int DialogWindow::visibleLines(const Form& form, int id) const {
    const DialogControl* c = find(id);
    auto* list = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
    if (list == nullptr) {
        return FormHost::visibleLines(form, id);
    }
    // An empty list gives no height for row 0, and the font's height is used instead.
    int lineHeight = c->delegate ? c->delegate->itemHeight() : list->sizeHintForRow(0);
    if (lineHeight <= 0) {
        lineHeight = list->fontMetrics().height();
    }
    // The list's inside, known from its geometry also before the window is shown.
    return std::max(1, list->contentsRect().height() / std::max(1, lineHeight));
}

void DialogWindow::centerOverOwner() {
    QWidget* owner = parentWidget();
    QRect client;
    QScreen* screen = nullptr;
    if (owner != nullptr) {
        QWidget* area = owner;
        // Over a main window the middle is that of its central area, without menu, tool bars and
        // status bar.
        if (auto* main = qobject_cast<QMainWindow*>(owner); main && main->centralWidget()) {
            area = main->centralWidget();
        }
        client = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
        screen = owner->screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (owner == nullptr && screen != nullptr) {
        client = screen->availableGeometry();
    }
    const QSize size = frameGeometry().size();
    // An owner area at (100, 100) of 800 by 600 has its centre at (500, 400); a window of 300 by
    // 200 then goes to (350, 300).
    const QPoint centre(client.x() + client.width() / 2, client.y() + client.height() / 2);
    QPoint topLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    // The owner may reach over two screens. The one under the centre sets the limits.
    if (QScreen* at = QGuiApplication::screenAt(centre)) {
        screen = at;
    }
    // Keep the whole window on the screen where it fits; its top-left corner always.
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
    if (!avail.isEmpty()) {
        // Right and bottom are limited first and left and top after them, so the latter win for a
        // window that is too large: 900 pixels on a screen 800 wide starting at 0 give -100 and
        // then 0.
        topLeft.setX(std::min(topLeft.x(), avail.x() + avail.width() - size.width()));
        topLeft.setY(std::min(topLeft.y(), avail.y() + avail.height() - size.height()));
        topLeft.setX(std::max(topLeft.x(), avail.x()));
        topLeft.setY(std::max(topLeft.y(), avail.y()));
    }
    topLeft.setX(std::max(topLeft.x(), 0));
    topLeft.setY(std::max(topLeft.y(), 0));
    move(topLeft);
    // The frame's size is known only once the window is shown: centre again then.
    centerAfterShow_ = !isVisible();
}

// ---- Mirroring the form's state ------------------------------------------------------------

void DialogWindow::mirrorAll() {
    if (form_ == nullptr) {
        return;
    }
    for (const DialogControl& c : controls_) {
        // The pointer difference is the entry's position. An entry that shares its ID with an
        // earlier one is skipped, because the form's state under that ID belongs to the first.
        if (c.id == -1 || byId_.value(c.id) != static_cast<std::size_t>(&c - controls_.data())) {
            continue;
        }
        // The lines come first, since selection and top line, mirrored along with them, refer to
        // lines that have to exist.
        for (Aspect aspect : {Aspect::Items, Aspect::Text, Aspect::Check, Aspect::Enabled,
                              Aspect::Visible, Aspect::TextLimit}) {
            mirror(c, aspect);
        }
    }
}

void DialogWindow::mirror(const DialogControl& entry, Aspect aspect) {
    const Form::Control* state = form_ ? std::as_const(*form_).find(entry.id) : nullptr;
    if (state == nullptr) {
        return;
    }
    // A counter and not a flag, because mirrorChecks and mirrorTopIndex raise it again inside this
    // call and must not clear it too early.
    ++mirroring_;
    QWidget* w = entry.widget;
    const bool isList = entry.kind == ControlKind::ListBox;
    const bool isCombo =
        entry.kind == ControlKind::DropDownList || entry.kind == ControlKind::DropDownCombo;
    switch (aspect) {
    case Aspect::Text:
    case Aspect::Items:
    case Aspect::Selection:
        // Lines, choice and text of a combo box affect one another, so each of the three reports
        // brings all of them up to date.
        if (isCombo) {
            mirrorCombo(entry, *state);
        } else if (isList) {
            if (aspect == Aspect::Items) {
                mirrorListItems(entry, *state);
            }
            mirrorListSelection(entry, *state);
            // Comes last because selecting a line can scroll the list.
            mirrorTopIndex(entry, *state);
        } else if (aspect == Aspect::Text) {
            mirrorText(entry, *state);
        }
        break;
    case Aspect::Check:
        mirrorChecks();
        break;
    case Aspect::TopIndex:
        mirrorTopIndex(entry, *state);
        break;
    case Aspect::Enabled:
        if (w->isEnabled() != state->enabled) {
            w->setEnabled(state->enabled);
        }
        break;
    case Aspect::Visible:
        // isHidden tells whether the control itself was hidden. isVisible would be false for every
        // control as long as the window is not shown.
        if (w->isHidden() == state->visible) {
            w->setVisible(state->visible);
        }
        break;
    case Aspect::TextLimit:
        mirrorTextLimit(entry, *state);
        break;
    case Aspect::TextSelection:
        mirrorTextSelection(entry, *state);
        break;
    case Aspect::ItemHeight:
        // A height of 0 means that the form has set none, and the delegate keeps its own.
        if (entry.delegate != nullptr && state->itemHeight > 0 &&
            entry.delegate->itemHeight() != state->itemHeight) {
            entry.delegate->setItemHeight(state->itemHeight);
            if (auto* list = qobject_cast<QListWidget*>(w)) {
                // The view does not notice a new height in the delegate by itself. After the new
                // layout the top line is set again.
                list->doItemsLayout();
                mirrorTopIndex(entry, *state);
            }
        }
        break;
    case Aspect::Redraw:
        // While redraw is off the widget does not paint, so a long fill does not flicker;
        // switching it on asks for one repaint of everything.
        w->setUpdatesEnabled(state->redraw);
        if (state->redraw) {
            if (auto* list = qobject_cast<QListWidget*>(w)) {
                list->viewport()->update();
            }
            w->update();
        }
        break;
    case Aspect::Repaint:
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            // The lines are painted on the viewport, and updating the list widget would refresh
            // only its frame.
            list->viewport()->update();
        } else {
            w->update();
        }
        break;
    }
    --mirroring_;
}

void DialogWindow::mirrorText(const DialogControl& entry, const Form::Control& state) {
    QWidget* w = entry.widget;
    // Text set by the form must not come back as typed text; the multi-line field would report it
    // through textChanged.
    const QSignalBlocker block(w);
    if (auto* label = qobject_cast<StaticText*>(w)) {
        // Compared with the text as it was set, because the label may show it without its marks.
        if (label->templateText() != state.text) {
            label->setTemplateText(state.text);
        }
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title() != state.text) {
            box->setTitle(state.text);
            box->setAccessibleName(withoutMnemonics(state.text).trimmed());
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // After typing, the form usually has the same text already. Setting it again would move
        // the cursor to the end and drop the selection, so equal text is left alone.
        if (line->text() != state.text) {
            line->setText(state.text);
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (plain->toPlainText() != state.text) {
            plain->setPlainText(state.text);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text() != state.text) {
            button->setText(state.text);
            button->update();
        }
    }
}

// Goes over all buttons and not just one, as checking a radio button changes others of its group.
// A detached form leaves the widgets as they are.
void DialogWindow::mirrorChecks() {
    if (form_ == nullptr) {
        return;
    }
    ++mirroring_;
    for (const DialogControl& c : controls_) {
        auto* button = qobject_cast<QAbstractButton*>(c.widget);
        const Form::Control* state = std::as_const(*form_).find(c.id);
        // Push buttons are not checkable and drop out here, as do controls for which the form has
        // no state.
        if (button == nullptr || !button->isCheckable() || state == nullptr ||
            button->isChecked() == state->checked) {
            continue;
        }
        const QSignalBlocker block(button);
        if (!state->checked && c.radioGroup != nullptr) {
            // An exclusive group refuses to clear its checked button.
            c.radioGroup->setExclusive(false);
            button->setChecked(false);
            c.radioGroup->setExclusive(true);
        } else {
            button->setChecked(state->checked);
        }
    }
    --mirroring_;
}

void DialogWindow::mirrorCombo(const DialogControl& entry, const Form::Control& state) {
    auto* combo = static_cast<QComboBox*>(entry.widget);
    const QSignalBlocker block(combo);
    QLineEdit* line = combo->lineEdit();
    // A drop-down list without typing has no edit field; QSignalBlocker accepts null.
    const QSignalBlocker blockLine(line);
    const int cursor = line ? line->cursorPosition() : 0;
    // Remembered because changing the lines or the index below can rewrite the edit field and move
    // its cursor.
    const QString typed = line ? line->text() : QString();
    syncItems(
        itemsOf(combo), state.items, [combo](int i) { combo->removeItem(i); },
        [combo](int i, const QString& text) { combo->insertItem(i, text); });
    if (combo->currentIndex() != state.selection) {
        combo->setCurrentIndex(state.selection);
    }
    // Has to follow setCurrentIndex, which puts the entry's text into the edit field; text that
    // matches no entry would be lost otherwise.
    if (line != nullptr && line->text() != state.text) {
        line->setText(state.text);
    }
    // The cursor goes back only if the field ends up with the text it had before; in a new text
    // the old position would mean nothing.
    if (line != nullptr && line->text() == typed) {
        line->setCursorPosition(std::min(cursor, static_cast<int>(typed.size())));
    }
}

void DialogWindow::mirrorListItems(const DialogControl& entry, const Form::Control& state) {
    auto* list = static_cast<QListWidget*>(entry.widget);
    const QSignalBlocker block(list);
    // Removing and inserting lines shifts the current line and the selection, which the selection
    // model would report on its own.
    const QSignalBlocker blockModel(list->selectionModel());
    // Equal counts are treated as renaming: A, B becoming A, C changes the text of the second
    // item, where syncItems would delete it and lose its check.
    if (list->count() == state.items.size()) {
        // The same lines with new texts: each line keeps its item (and its check).
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() != state.items[i]) {
                list->item(i)->setText(state.items[i]);
                if (entry.style & kCheckBoxes) {
                    list->item(i)->setToolTip(state.items[i]);
                }
            }
        }
        return;
    }
    syncItems(
        itemsOf(list), state.items, [list](int i) { delete list->takeItem(i); },
        [list, &entry](int i, const QString& text) {
            auto* item = new QListWidgetItem(text);
            if (entry.style & kCheckBoxes) {
                // A line longer than the list is read whole in its tip.
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // A line shows a check box only once it has a check state. The real state follows
                // from mirrorListSelection, which mirror calls next.
                item->setCheckState(Qt::Unchecked);
                item->setToolTip(text);
            }
            list->insertItem(i, item);
        });
}

// Shows the form's selection in one of three ways: as checks, as several highlighted lines with a
// separate caret, or as one highlighted line.
void DialogWindow::mirrorListSelection(const DialogControl& entry, const Form::Control& state) {
    auto* list = static_cast<QListWidget*>(entry.widget);
    const QSignalBlocker block(list);
    if (entry.style & kCheckBoxes) {
        // Bounded by both lengths, so that a list and a selection of different size are compared
        // only as far as both reach.
        for (int i = 0; i < list->count() && i < static_cast<int>(state.selected.size()); ++i) {
            const Qt::CheckState on =
                state.selected[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked;
            if (list->item(i)->checkState() != on) {
                list->item(i)->setCheckState(on);
            }
        }
        return;
    }
    if (entry.style & kMultiSelect) {
        for (int i = 0; i < list->count() && i < static_cast<int>(state.selected.size()); ++i) {
            const bool on = state.selected[static_cast<std::size_t>(i)];
            if (list->item(i)->isSelected() != on) {
                list->item(i)->setSelected(on);
            }
        }
        if (list->currentRow() != state.selection) {
            // NoUpdate moves the caret and leaves the highlighted lines as they were just set.
            list->setCurrentRow(state.selection, QItemSelectionModel::NoUpdate);
        }
        return;
    }
    const auto rows = list->selectionModel()->selectedRows();
    const int shown = rows.isEmpty() ? -1 : rows.first().row();
    // Highlight and caret both have to match. Leaving early saves a call that could scroll the
    // list.
    if (shown == state.selection && rows.size() <= 1 && list->currentRow() == state.selection) {
        return;
    }
    // -1 stands for no selection, and an index past the last line is shown the same way.
    if (state.selection < 0 || state.selection >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1, QItemSelectionModel::Clear);
    } else {
        list->setCurrentRow(state.selection, QItemSelectionModel::ClearAndSelect);
    }
}

// The list scrolls by whole lines, so the bar's value is the index of the top line. Call it for
// list boxes only, since the cast is not checked.
void DialogWindow::mirrorTopIndex(const DialogControl& entry, const Form::Control& state) {
    auto* list = static_cast<QListWidget*>(entry.widget);
    QScrollBar* bar = list->verticalScrollBar();
    // The new layout can move the bar, and without the raised counter that would reach the form as
    // scrolling by the user.
    ++mirroring_;
    list->doItemsLayout(); // the scroll range must know the lines just added
    if (bar->value() != state.topIndex) {
        const QSignalBlocker block(bar);
        bar->setValue(state.topIndex);
        // The bar's signals are blocked for the view as well, so it does not scroll its contents
        // by itself and has to be repainted.
        list->viewport()->update();
    }
    --mirroring_;
}

void DialogWindow::mirrorTextLimit(const DialogControl& entry, const Form::Control& state) {
    if (QLineEdit* line = lineEditOf(entry)) {
        // A limit of 0 lifts the restriction by setting Qt's default length again.
        const int limit = state.textLimit > 0 ? state.textLimit : kNoLineEditLimit;
        if (line->maxLength() != limit) {
            const QSignalBlocker block(line);
            line->setMaxLength(limit);
        }
    }
}

void DialogWindow::mirrorTextSelection(const DialogControl& entry, const Form::Control& state) {
    if (QLineEdit* line = lineEditOf(entry)) {
        const QSignalBlocker block(line);
        // A negative start means no selection; the cursor stays where it is.
        if (state.selectionStart < 0) {
            line->deselect();
        } else {
            // The form keeps start and end, while the line edit wants start and length: 2 to 5
            // becomes setSelection(2, 3).
            line->setSelection(state.selectionStart, state.selectionEnd - state.selectionStart);
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(entry.widget)) {
        const QSignalBlocker block(plain);
        QTextCursor cursor = plain->textCursor();
        if (state.selectionStart < 0) {
            cursor.clearSelection();
        } else {
            cursor.setPosition(state.selectionStart);
            // The first call sets the anchor and this one moves only the cursor, so the text
            // between them is selected and the cursor stands at the end.
            cursor.setPosition(state.selectionEnd, QTextCursor::KeepAnchor);
        }
        plain->setTextCursor(cursor);
    }
}

} // namespace zelmora::platform
