#include "platform/dialog.h"

#include "platform/dialog_controls.h"
#include "platform/dialog_window.h"
#include "platform/focus_return.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace zelmora::platform {
namespace {

std::vector<Dialog*>& modalStack() {
    static std::vector<Dialog*> stack; // outermost first
    return stack;
}

std::function<void(Dialog&)>& shownHook() {
    static std::function<void(Dialog&)> hook;
    return hook;
}

int& beeps() {
    static int count = 0;
    return count;
}

void callShownHook(Dialog& dialog) {
    if (auto hook = shownHook()) { // a copy: the hook may replace itself
        hook(dialog);
    }
}

QComboBox* asCombo(const DialogControl* c) {
    return c ? qobject_cast<QComboBox*>(c->widget) : nullptr;
}

QListWidget* asList(const DialogControl* c) {
    return c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
}

// A combo box keeps no selection when items come or go, as on the original platform, where
// adding to an empty list selects nothing; Qt would select the first item.
void keepNoSelection(QComboBox* combo, int previous) {
    if (previous == -1 && combo->currentIndex() != -1) {
        const QString editText = combo->isEditable() ? combo->currentText() : QString();
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setEditText(editText);
        }
    }
}

void setSingleSelection(QListWidget* list, int index) {
    list->clearSelection();
    if (index < 0 || index >= list->count()) {
        list->setCurrentRow(-1, QItemSelectionModel::Clear);
        return;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
}

} // namespace

Dialog::Dialog(DialogTemplate tmpl) : template_(std::move(tmpl)) {}

Dialog::~Dialog() {
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (window_ != nullptr) {
        DialogWindow* window = window_;
        window->markEnded();
        window->detach();
        window->hide();
        window->deleteLater();
    }
}

int Dialog::exec(QWidget* owner) {
    if (window_ != nullptr) {
        return -1; // already open
    }
    const FocusReturn focusReturn(owner);
    result_ = -1;
    QPointer<DialogWindow> window = new DialogWindow(*this, owner, false);
    window_ = window;
    window->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    modalStack().push_back(this);

    const bool focusFirst = onInit();
    if (window && !window->isEnded()) {
        if (focusFirst) {
            window->focusFirstControl();
        }
        window->show();
        window->activateWindow();
        QTimer::singleShot(0, window, [this, window] {
            if (window && !window->isEnded()) {
                callShownHook(*this);
            }
        });
        // Showing sends focus notifications, whose handlers may already end the dialog.
        if (window && !window->isEnded()) {
            window->runModalLoop();
        }
    }

    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (window) {
        window->detach();
        window->hide();
        delete window.data();
    }
    window_ = nullptr;
    return result_;
}

void Dialog::createModeless(QWidget* parent) {
    if (window_ != nullptr) {
        return;
    }
    result_ = -1;
    QPointer<DialogWindow> window = new DialogWindow(*this, parent, template_.childPanel);
    window_ = window;
    const bool focusFirst = onInit();
    if (!window || window->isEnded()) {
        return; // ended or destroyed while initialising
    }
    if (focusFirst) {
        window->focusFirstControl();
    }
    window->show();
    callShownHook(*this);
}

void Dialog::destroy() {
    DialogWindow* window = window_;
    if (window == nullptr) {
        return;
    }
    if (window->loop_ != nullptr) {
        endDialog(-1); // a modal dialog ends; exec removes its window
        return;
    }
    // This may run inside one of the window's own handlers: delete it once they have returned.
    window->detach();
    window->hide();
    window->deleteLater();
}

void Dialog::endDialog(int result) {
    DialogWindow* window = window_;
    if (window == nullptr || window->isEnded()) {
        return;
    }
    result_ = result;
    if (window->loop_ != nullptr ||
        modalStack().end() != std::find(modalStack().begin(), modalStack().end(), this)) {
        window->markEnded(); // exec hides and deletes the window once its loop has returned
        return;
    }
    destroy();
}

bool Dialog::isOpen() const {
    return window_ != nullptr && !window_->isEnded();
}

bool Dialog::onCommand(int, Notification) {
    return false;
}

bool Dialog::onClose() {
    endDialog(-1);
    return true;
}

bool Dialog::onTimer(int) {
    return false;
}

void Dialog::onDrawItem(int, QPainter&, const QRect&) {}

void Dialog::onDrawListItem(int, int, QPainter&, const QRect&, bool) {}

// ---- Control operations ------------------------------------------------------------------

namespace {

const DialogControl* lookUp(DialogWindow* window, int id) {
    return window ? window->find(id) : nullptr;
}

} // namespace

void Dialog::setText(int id, const QString& text) {
    const DialogControl* c = lookUp(window_, id);
    if (c == nullptr) {
        return;
    }
    QWidget* w = c->widget;
    if (auto* label = qobject_cast<StaticText*>(w)) {
        label->setTemplateText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        box->setTitle(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker block(combo);
        if (combo->isEditable()) {
            const int match = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            combo->setCurrentIndex(match);
            combo->setEditText(text);
        } else {
            const int match = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (match >= 0) {
                combo->setCurrentIndex(match);
            }
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
        button->update();
    }
}

QString Dialog::text(int id) const {
    const DialogControl* c = lookUp(window_, id);
    if (c == nullptr) {
        return {};
    }
    QWidget* w = c->widget;
    if (auto* label = qobject_cast<StaticText*>(w)) {
        return label->templateText();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        return box->title();
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return line->text();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        return plain->toPlainText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        return combo->currentText();
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const int row = selection(id);
        return row >= 0 ? list->item(row)->text() : QString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    return {};
}

void Dialog::limitText(int id, int maxChars) {
    const DialogControl* c = lookUp(window_, id);
    QLineEdit* line = c ? qobject_cast<QLineEdit*>(c->widget) : nullptr;
    if (line == nullptr) {
        if (QComboBox* combo = asCombo(c)) {
            line = combo->lineEdit();
        }
    }
    if (line != nullptr) {
        line->setMaxLength(maxChars > 0 ? maxChars : 32767);
    }
}

void Dialog::selectText(int id, int start, int end) {
    const DialogControl* c = lookUp(window_, id);
    QLineEdit* line = c ? qobject_cast<QLineEdit*>(c->widget) : nullptr;
    if (line == nullptr) {
        if (QComboBox* combo = asCombo(c)) {
            line = combo->lineEdit();
        }
    }
    if (line == nullptr) {
        return;
    }
    const int length = static_cast<int>(line->text().size());
    if (start < 0) {
        line->deselect();
        return;
    }
    const int from = std::min(start, length);
    const int to = (end < 0 || end > length) ? length : std::max(end, from);
    line->setSelection(from, to - from);
}

void Dialog::check(int id, bool on) {
    const DialogControl* c = lookUp(window_, id);
    auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    if (button == nullptr || !button->isCheckable()) {
        return;
    }
    if (!on && c->radioGroup != nullptr && button->isChecked()) {
        // An exclusive group refuses to clear its checked button.
        c->radioGroup->setExclusive(false);
        button->setChecked(false);
        c->radioGroup->setExclusive(true);
        return;
    }
    button->setChecked(on);
}

bool Dialog::isChecked(int id) const {
    const DialogControl* c = lookUp(window_, id);
    auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    return button != nullptr && button->isCheckable() && button->isChecked();
}

void Dialog::checkRadio(int firstId, int lastId, int checkedId) {
    if (window_ == nullptr) {
        return;
    }
    for (const DialogControl& c : window_->controls_) {
        if (c.id >= firstId && c.id <= lastId && c.id != checkedId) {
            check(c.id, false);
        }
    }
    check(checkedId, true);
}

int Dialog::addItem(int id, const QString& text) {
    return insertItem(id, -1, text);
}

int Dialog::insertItem(int id, int index, const QString& text) {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        const QSignalBlocker block(combo);
        const int previous = combo->currentIndex();
        const int at = (index < 0 || index > combo->count()) ? combo->count() : index;
        combo->insertItem(at, text);
        keepNoSelection(combo, previous);
        return at;
    }
    if (QListWidget* list = asList(c)) {
        const QSignalBlocker block(list);
        const int at = (index < 0 || index > list->count()) ? list->count() : index;
        list->insertItem(at, text);
        return at;
    }
    return -1;
}

void Dialog::deleteItem(int id, int index) {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        if (index < 0 || index >= combo->count()) {
            return;
        }
        const QSignalBlocker block(combo);
        const bool wasCurrent = combo->currentIndex() == index;
        const QString editText = combo->currentText();
        combo->removeItem(index);
        if (wasCurrent) {
            combo->setCurrentIndex(-1);
        }
        if (combo->isEditable()) {
            combo->setEditText(editText);
        }
        return;
    }
    if (QListWidget* list = asList(c)) {
        if (index < 0 || index >= list->count()) {
            return;
        }
        const QSignalBlocker block(list);
        const int selected =
            list->selectionMode() == QAbstractItemView::SingleSelection ? selection(id) : -2;
        delete list->takeItem(index);
        // Deleting the selected line leaves no selection; the others keep theirs (and the view
        // does not scroll).
        if (selected == index) {
            setSingleSelection(list, -1);
        }
    }
}

void Dialog::resetContent(int id) {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        const QSignalBlocker block(combo);
        combo->clear();
        if (combo->isEditable()) {
            combo->setEditText(QString());
        }
    } else if (QListWidget* list = asList(c)) {
        const QSignalBlocker block(list);
        list->clear();
    }
}

int Dialog::itemCount(int id) const {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        return combo->count();
    }
    if (QListWidget* list = asList(c)) {
        return list->count();
    }
    return 0;
}

QString Dialog::itemText(int id, int index) const {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        return (index >= 0 && index < combo->count()) ? combo->itemText(index) : QString();
    }
    if (QListWidget* list = asList(c)) {
        return (index >= 0 && index < list->count()) ? list->item(index)->text() : QString();
    }
    return {};
}

void Dialog::setItemText(int id, int index, const QString& text) {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        if (index >= 0 && index < combo->count()) {
            const QSignalBlocker block(combo);
            combo->setItemText(index, text);
        }
    } else if (QListWidget* list = asList(c)) {
        if (index >= 0 && index < list->count()) {
            const QSignalBlocker block(list);
            list->item(index)->setText(text);
        }
    }
}

int Dialog::selection(int id) const {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        return combo->currentIndex();
    }
    if (QListWidget* list = asList(c)) {
        if (list->selectionMode() != QAbstractItemView::SingleSelection) {
            return list->currentRow(); // the caret of a multi-selection list
        }
        const auto selected = list->selectionModel()->selectedRows();
        return selected.isEmpty() ? -1 : selected.first().row();
    }
    return -1;
}

void Dialog::select(int id, int index) {
    const DialogControl* c = lookUp(window_, id);
    if (QComboBox* combo = asCombo(c)) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (QListWidget* list = asList(c)) {
        const QSignalBlocker block(list);
        setSingleSelection(list, index);
    }
}

int Dialog::topIndex(int id) const {
    QListWidget* list = asList(lookUp(window_, id));
    if (list == nullptr) {
        return 0;
    }
    list->doItemsLayout();
    return list->verticalScrollBar()->value();
}

void Dialog::setTopIndex(int id, int index) {
    QListWidget* list = asList(lookUp(window_, id));
    if (list == nullptr) {
        return;
    }
    list->doItemsLayout(); // the scroll range must know the lines just added
    list->verticalScrollBar()->setValue(index);
}

bool Dialog::isItemSelected(int id, int index) const {
    QListWidget* list = asList(lookUp(window_, id));
    return list != nullptr && index >= 0 && index < list->count() &&
           list->item(index)->isSelected();
}

void Dialog::setItemSelected(int id, int index, bool on) {
    QListWidget* list = asList(lookUp(window_, id));
    if (list == nullptr) {
        return;
    }
    const QSignalBlocker block(list);
    if (list->selectionMode() == QAbstractItemView::SingleSelection) {
        setSingleSelection(list, on ? index : (selection(id) == index ? -1 : selection(id)));
        return;
    }
    if (index < 0) { // all lines
        if (on) {
            list->selectAll();
        } else {
            list->clearSelection();
        }
    } else if (index < list->count()) {
        list->item(index)->setSelected(on);
    }
}

void Dialog::setItemHeight(int id, int pixels) {
    const DialogControl* c = lookUp(window_, id);
    if (c == nullptr || c->delegate == nullptr || pixels <= 0) {
        return;
    }
    c->delegate->setItemHeight(pixels);
    if (QListWidget* list = asList(c)) {
        list->doItemsLayout();
    }
}

void Dialog::setRedraw(int id, bool on) {
    const DialogControl* c = lookUp(window_, id);
    if (c == nullptr) {
        return;
    }
    c->widget->setUpdatesEnabled(on);
    if (on) {
        c->widget->update();
    }
}

void Dialog::enable(int id, bool on) {
    if (const DialogControl* c = lookUp(window_, id)) {
        c->widget->setEnabled(on);
    }
}

bool Dialog::isEnabled(int id) const {
    const DialogControl* c = lookUp(window_, id);
    return c != nullptr && c->widget->isEnabled();
}

void Dialog::show(int id, bool on) {
    if (const DialogControl* c = lookUp(window_, id)) {
        c->widget->setVisible(on);
    }
}

bool Dialog::isVisible(int id) const {
    const DialogControl* c = lookUp(window_, id);
    return c != nullptr && !c->widget->isHidden();
}

void Dialog::focus(int id) {
    if (const DialogControl* c = lookUp(window_, id)) {
        c->widget->setFocus(Qt::OtherFocusReason);
    }
}

void Dialog::invalidate(int id) {
    const DialogControl* c = lookUp(window_, id);
    if (c == nullptr) {
        return;
    }
    if (QListWidget* list = asList(c)) {
        list->viewport()->update();
    } else {
        c->widget->update();
    }
}

void Dialog::setTimer(int timerId, int milliseconds) {
    if (window_ != nullptr && !window_->isEnded()) {
        window_->setTimer(timerId, milliseconds);
    }
}

void Dialog::killTimer(int timerId) {
    if (window_ != nullptr) {
        window_->killTimer(timerId);
    }
}

void Dialog::setCaption(const QString& caption) {
    template_.caption = caption;
    if (window_ != nullptr) {
        window_->setWindowTitle(caption);
    }
}

void Dialog::centerOverOwner() {
    if (window_ != nullptr) {
        window_->centerOverOwner();
    }
}

int Dialog::baseUnitX() const {
    return window_ ? window_->units().baseX() : DialogUnits(dialogFont(template_)).baseX();
}

int Dialog::baseUnitY() const {
    return window_ ? window_->units().baseY() : DialogUnits(dialogFont(template_)).baseY();
}

QRect Dialog::toPixels(int x, int y, int width, int height) const {
    const DialogUnits units = window_ ? window_->units() : DialogUnits(dialogFont(template_));
    return units.toPixels(x, y, width, height);
}

int Dialog::borderWidth() const {
    return window_ ? window_->borderWidth() : 0;
}

QWidget* Dialog::widget() const {
    return window_;
}

QWidget* Dialog::control(int id) const {
    return window_ ? window_->controlWidget(id) : nullptr;
}

void beep() {
    ++beeps();
    QApplication::beep();
}

std::vector<Dialog*> openDialogs() {
    const auto& stack = modalStack();
    return {stack.rbegin(), stack.rend()};
}

namespace testing {

void setDialogShownHook(std::function<void(Dialog&)> hook) {
    shownHook() = std::move(hook);
}

int beepCount() {
    return beeps();
}

void resetBeepCount() {
    beeps() = 0;
}

} // namespace testing

} // namespace zelmora::platform
