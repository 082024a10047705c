#include "platform/dialog_window.h"

#include "platform/control_accessibility.h"
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontDatabase>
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
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace zelmora::platform {
namespace {

Qt::Alignment textAlignment(unsigned style) {
    if (style & kAlignRight) {
        return Qt::AlignRight;
    }
    if (style & kAlignCenter) {
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

} // namespace

DialogWindow::DialogWindow(Dialog& dialog, QWidget* owner, bool childPanel)
    : QDialog(owner), dialog_(&dialog), units_(dialogFont(dialog.dialogTemplate())) {
    installControlAccessibility();
    const DialogTemplate& tmpl = dialog.dialogTemplate();
    setObjectName(tmpl.name);
    setFont(dialogFont(tmpl));
    if (childPanel) {
        setWindowFlags(Qt::Widget);
        setAutoFillBackground(true);
        border_ = 1;
    } else {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        setWindowTitle(tmpl.caption);
    }
    build();
    const QSize client(units_.toPixelsX(tmpl.width), units_.toPixelsY(tmpl.height));
    setFixedSize(client + QSize(2 * border_, 2 * border_));
}

DialogWindow::~DialogWindow() {
    // Deleted with its owner while the dialog still refers to it.
    if (dialog_ != nullptr) {
        dialog_->window_ = nullptr;
    }
    if (loop_ != nullptr) {
        loop_->exit();
    }
}

void DialogWindow::build() {
    const std::vector<ControlTemplate>& templates = dialog_->dialogTemplate().controls;
    std::vector<DialogControl> entries;
    entries.reserve(templates.size());
    for (const ControlTemplate& control : templates) {
        entries.push_back({control.id, control.kind, control.style, nullptr});
    }

    // Group boxes first, the largest first, so that each box exists before what it frames.
    std::vector<std::size_t> boxes;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (templates[i].kind == ControlKind::GroupBox) {
            boxes.push_back(i);
        }
    }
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
            radioGroup = nullptr;
        }
        previousKind = control.kind;
        DialogControl& entry = entries[i];
        if (entry.widget == nullptr) {
            entry.widget = createControl(control, radioGroup, entry);
        }
        QWidget* widget = entry.widget;
        widget->setObjectName(QStringLiteral("control%1").arg(control.id));
        nameForAccessibility(control.kind, widget, label);
        label = qobject_cast<StaticText*>(widget);
        if (control.style & kFixedFont) {
            widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        }
        if (control.style & kDisabled) {
            widget->setEnabled(false);
        }
        if (control.style & kHidden) {
            widget->hide();
        }
    }

    controls_ = std::move(entries);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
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
            widget->setAccessibleName(label->text());
            label->setBuddy(widget);
        }
        break;
    case ControlKind::GroupBox:
        widget->setAccessibleName(static_cast<QGroupBox*>(widget)->title().trimmed());
        break;
    case ControlKind::Static:
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::OwnerDrawButton:
        break; // named by their own text, or by the code that draws them
    }
}

void DialogWindow::placeInFrame(QWidget* widget, QRect geometry) {
    // A control inside a group box's frame is the box's child, at the same place on screen.
    QWidget* frame = nullptr;
    QRect frameRect;
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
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
        geometry.translate(-frameRect.topLeft());
    }
    widget->setGeometry(geometry);
}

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
        label->setWordWrap(geometry.height() >= 2 * units_.baseY());
        widget = label;
        break;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(control.text, this);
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
            edit->setTabChangesFocus(true);
            edit->setVerticalScrollBarPolicy(
                (control.style & kVerticalScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            widget = edit;
        } else {
            auto* edit = new QLineEdit(control.text, this);
            edit->setAlignment(textAlignment(control.style) | Qt::AlignVCenter);
            edit->setReadOnly((control.style & kReadOnly) != 0);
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
        list->setSelectionMode((control.style & kMultiSelect) ? QAbstractItemView::MultiSelection
                                                              : QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (control.style & kOwnerDrawn) {
            auto* delegate = new OwnerDrawDelegate(
                [this, id](int index, QPainter& painter, const QRect& rect, bool selected) {
                    if (dialog_ != nullptr) {
                        dialog_->onDrawListItem(id, index, painter, rect, selected);
                    }
                },
                list->fontMetrics().height(), list);
            list->setItemDelegate(delegate);
            entry.delegate = delegate;
        }
        widget = list;
        break;
    }
    case ControlKind::OwnerDrawButton:
        widget = new OwnerDrawButton(
            [this, id](QPainter& painter, const QRect& rect) {
                if (dialog_ != nullptr) {
                    dialog_->onDrawItem(id, painter, rect);
                }
            },
            this);
        break;
    }
    placeInFrame(widget, geometry);
    return widget;
}

void DialogWindow::connectSignals(const DialogControl& entry) {
    const int id = entry.id;
    QWidget* widget = entry.widget;
    switch (entry.kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
        return;
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::OwnerDrawButton:
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                [this, id] { notify(id, Notification::Clicked); });
        break;
    case ControlKind::Edit: {
        auto changed = [this, id] {
            notify(id, Notification::EditUpdated);
            notify(id, Notification::EditChanged);
        };
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            connect(line, &QLineEdit::textChanged, this, changed);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            connect(text, &QPlainTextEdit::textChanged, this, changed);
        }
        break;
    }
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo: {
        auto* combo = static_cast<QComboBox*>(widget);
        connect(combo, &QComboBox::activated, this,
                [this, id] { notify(id, Notification::SelectionChanged); });
        if (QLineEdit* line = combo->lineEdit()) {
            connect(line, &QLineEdit::textEdited, this, [this, id] {
                notify(id, Notification::EditUpdated);
                notify(id, Notification::EditChanged);
            });
        }
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, id] { notify(id, Notification::SelectionChanged); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, id] { notify(id, Notification::DoubleClicked); });
        break;
    }
    }
    if (id != -1) {
        widget->installEventFilter(this);
    }
}

const DialogControl* DialogWindow::find(int id) const {
    const auto it = byId_.constFind(id);
    return it == byId_.cend() ? nullptr : &controls_[*it];
}

QWidget* DialogWindow::controlWidget(int id) const {
    const DialogControl* c = find(id);
    return c ? c->widget : nullptr;
}

void DialogWindow::notify(int id, Notification notification) {
    if (dialog_ != nullptr && !ended_) {
        dialog_->onCommand(id, notification);
    }
}

void DialogWindow::detach() {
    killAllTimers();
    if (dialog_ != nullptr) {
        dialog_->window_ = nullptr;
    }
    dialog_ = nullptr;
    ended_ = true;
}

void DialogWindow::markEnded() {
    ended_ = true;
    killAllTimers();
    if (loop_ != nullptr) {
        loop_->exit();
    }
}

void DialogWindow::runModalLoop() {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
}

void DialogWindow::focusFirstControl() {
    for (const DialogControl& c : controls_) {
        QWidget* w = c.widget;
        if (w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus)) {
            if (c.radioGroup != nullptr && c.radioGroup->checkedButton() != nullptr &&
                c.radioGroup->checkedButton() != w) {
                continue; // a radio group is entered at its checked button
            }
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void DialogWindow::centerOverOwner() {
    QWidget* owner = parentWidget();
    QRect client;
    QScreen* screen = nullptr;
    if (owner != nullptr) {
        QWidget* area = owner;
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
    const QPoint centre(client.x() + client.width() / 2, client.y() + client.height() / 2);
    QPoint topLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    if (QScreen* at = QGuiApplication::screenAt(centre)) {
        screen = at;
    }
    // Keep the whole window on the screen where it fits; its top-left corner always.
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 0, 0);
    if (!avail.isEmpty()) {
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

void DialogWindow::setTimer(int timerId, int milliseconds) {
    QTimer*& timer = timers_[timerId];
    if (timer == nullptr) {
        timer = new QTimer(this);
        // Dialogs count ticks for their time-outs: a coarse timer may fire up to 5 % early.
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, timerId] {
            if (dialog_ != nullptr && !ended_) {
                dialog_->onTimer(timerId);
            }
        });
    }
    timer->start(std::max(0, milliseconds));
}

void DialogWindow::killTimer(int timerId) {
    const auto it = timers_.find(timerId);
    if (it != timers_.end()) {
        it->second->stop();
    }
}

void DialogWindow::killAllTimers() {
    for (auto& [timerId, timer] : timers_) {
        timer->stop();
    }
}

int DialogWindow::defaultButtonId() const {
    for (const DialogControl& c : controls_) {
        if (c.kind == ControlKind::PushButton && (c.style & kDefaultButton)) {
            return c.id;
        }
    }
    return -1;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool panel = border_ != 0;
    if (plain && event->key() == Qt::Key_Escape && !panel) {
        // Escape is the Cancel button when the dialog has one, else the window's close.
        const DialogControl* cancel = find(kIdCancel);
        if (cancel == nullptr) {
            requestClose();
        } else if (cancel->widget->isEnabled()) {
            notify(kIdCancel, Notification::Clicked);
        }
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !panel) {
        // Enter presses the focused push button, else the default button, else OK.
        int id = -1;
        for (const DialogControl& c : controls_) {
            if (c.kind == ControlKind::PushButton && c.widget->hasFocus()) {
                id = c.id;
            }
        }
        if (id == -1) {
            id = defaultButtonId();
        }
        if (id == -1 && find(kIdOk) != nullptr) {
            id = kIdOk;
        }
        const DialogControl* button = find(id);
        if (button != nullptr && button->widget->isEnabled()) {
            notify(id, Notification::Clicked);
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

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
    // Tab treats a radio group as one stop, as dialogs always have: it leaves the group it is
    // in, and it enters a group at its checked button.
    const DialogControl* before = controlOf(QApplication::focusWidget());
    const QButtonGroup* leaving = before ? before->radioGroup : nullptr;
    bool moved = QDialog::focusNextPrevChild(next);
    for (std::size_t guard = 0; moved && leaving != nullptr && guard < controls_.size(); ++guard) {
        const DialogControl* now = controlOf(QApplication::focusWidget());
        if (now == nullptr || now->radioGroup != leaving) {
            break;
        }
        moved = QDialog::focusNextPrevChild(next);
    }
    const DialogControl* now = controlOf(QApplication::focusWidget());
    if (now != nullptr && now->radioGroup != nullptr && now->radioGroup != leaving) {
        QAbstractButton* checked = now->radioGroup->checkedButton();
        if (checked != nullptr && checked != now->widget && checked->isEnabled() &&
            !checked->isHidden()) {
            checked->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
    }
    return moved;
}

void DialogWindow::requestClose() {
    if (dialog_ != nullptr && !ended_) {
        dialog_->onClose();
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog decides: its onClose ends it, or keeps it open.
    event->ignore();
    requestClose();
}

void DialogWindow::done(int result) {
    if (dialog_ != nullptr && !ended_) {
        dialog_->endDialog(result);
    }
}

void DialogWindow::reject() {
    requestClose();
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centerAfterShow_) {
        centerAfterShow_ = false;
        centerOverOwner();
        centerAfterShow_ = false;
    }
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (border_ > 0) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() != Qt::PopupFocusReason) {
            for (const DialogControl& c : controls_) {
                QWidget* w = c.widget;
                if (c.id != -1 && (watched == w || watched->parent() == w)) {
                    notify(c.id, event->type() == QEvent::FocusIn ? Notification::FocusGained
                                                                  : Notification::FocusLost);
                    break;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zelmora::platform
