/*
 * Opens forms in DialogWindows and manages how long these live: runModal blocks until the form has
 * ended and returns its result, while openModeless returns with the window showing.
 * DialogWindow::of links a form to its window; the lookups and the Dialog methods go through it
 * and give null or a fallback when there is none. The modal stack, the shown hook and the beep
 * count are process-wide and have no locks, so they belong to the GUI thread. Dialog adds a
 * Painter that passes owner-drawn painting on to its virtual handlers.
 */
#include "platform/dialog.h"

#include "platform/dialog_window.h"
#include "platform/focus_return.h"
#include "platform/form_window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace zelmora::platform {
namespace {

std::vector<forms::Form*>& modalStack() {
    static std::vector<forms::Form*> stack; // outermost first
    return stack;
}

// Does nothing when the form is not on the stack, so runModal and the Dialog destructor can both
// call it.
void leaveModalStack(const forms::Form& form) {
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), &form), stack.end());
}

std::function<void(forms::Form&)>& shownHook() {
    static std::function<void(forms::Form&)> hook;
    return hook;
}

int& beeps() {
    static int count = 0;
    return count;
}

void callShownHook(forms::Form& form) {
    if (auto hook = shownHook()) { // a copy: the hook may replace itself
        hook(form);
    }
}

} // namespace

// ---- Forms in windows --------------------------------------------------------------------

void FormPainter::drawListItem(int, int, QPainter&, const QRect&, bool, bool) {}

void FormPainter::drawItem(int, QPainter&, const QRect&) {}

// A form has one window at a time, so a form that is already open gives -1 at once. The form must
// outlive the call, since its result is read after the window has gone.
int runModal(forms::Form& form, QWidget* owner, FormPainter* painter) {
    if (DialogWindow::of(form) != nullptr) {
        return -1; // already open
    }
    const FocusReturn focusReturn(owner);
    // Held by QPointer because the window can be deleted with its owner while the loop runs; the
    // clean-up at the end then skips it.
    QPointer<DialogWindow> window = new DialogWindow(form, painter, owner, false);
    // With an owner, input is blocked for that window and its ancestors; without one, for the
    // whole application.
    window->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    modalStack().push_back(&form);

    // Opening sends focus notifications, whose handlers may already end the form.
    if (window->openForm()) {
        window->show();
        window->activateWindow();
        // Queued, so that the hook runs inside the modal loop started below and can drive or end
        // the dialog. The window is the timer's context: once it is deleted, the call is dropped.
        QTimer::singleShot(0, window, [&form, window] {
            if (window && form.isOpen()) {
                callShownHook(form);
            }
        });
        // A handler may have ended the form while the window was shown or activated. The loop
        // would then wait for an end that has already been reported.
        if (window && form.isOpen()) {
            window->runModalLoop();
        }
    }

    leaveModalStack(form);
    if (window) {
        // Detached before it is hidden, so that the focus and hide events of the closing window do
        // not reach the form.
        window->detach();
        window->hide();
        delete window.data();
    }
    return form.result();
}

QWidget* openModeless(forms::Form& form, QWidget* parent, FormPainter* painter) {
    if (DialogWindow* open = DialogWindow::of(form)) {
        // Opening an open form again returns its window as it is; the new parent and painter are
        // ignored.
        return open;
    }
    QPointer<DialogWindow> window =
        new DialogWindow(form, painter, parent, form.dialogTemplate().childPanel);
    if (!window->openForm() || !window) {
        return nullptr; // ended while opening; the window has gone or goes
    }
    window->show();
    callShownHook(form);
    // The hook may have ended the form again, in which case the caller gets null and not a window
    // about to go.
    return window && form.isOpen() ? window.data() : nullptr;
}

QWidget* windowOf(const forms::Form& form) {
    return DialogWindow::of(form);
}

QWidget* controlWidget(const forms::Form& form, int id) {
    const DialogWindow* window = DialogWindow::of(form);
    return window ? window->controlWidget(id) : nullptr;
}

int borderWidthOf(const forms::Form& form) {
    const DialogWindow* window = DialogWindow::of(form);
    return window ? window->borderWidth() : 0;
}

std::vector<forms::Form*> openForms() {
    const auto& stack = modalStack();
    // A reversed copy: with A opened first and B from inside it, the result is B, A. Callers can
    // end forms while they walk through it.
    return {stack.rbegin(), stack.rend()};
}

// ---- Dialog ------------------------------------------------------------------------------

// Paints the dialog's owner-drawn controls through its own handlers.
class Dialog::Painter final : public FormPainter {
public:
    explicit Painter(Dialog& dialog) : dialog_(dialog) {}
    void drawListItem(int id, int index, QPainter& painter, const QRect& rect, bool selected,
                      bool) override {
        dialog_.onDrawListItem(id, index, painter, rect, selected);
    }
    void drawItem(int id, QPainter& painter, const QRect& rect) override {
        dialog_.onDrawItem(id, painter, rect);
    }

private:
    Dialog& dialog_;
};

Dialog::Dialog(DialogTemplate tmpl)
    : Form(std::move(tmpl)), painter_(std::make_unique<Painter>(*this)) {}

Dialog::~Dialog() {
    leaveModalStack(*this);
    if (DialogWindow* window = DialogWindow::of(*this)) {
        // The window may outlive the form by a moment, so it has to drop its pointer to the form
        // first. deleteLater lets a handler of the window that is still on the call stack return.
        window->detach();
        window->hide();
        window->deleteLater();
    }
}

int Dialog::exec(QWidget* owner) {
    return runModal(*this, owner, painter_.get());
}

void Dialog::createModeless(QWidget* parent) {
    openModeless(*this, parent, painter_.get());
}

void Dialog::destroy() {
    // A modal dialog ends and exec removes its window; a modeless one is deleted once the
    // handler this may run in has returned.
    endDialog(-1);
    // Ending a modeless form may already have detached its window through DialogWindow::ended; the
    // lookup then finds nothing and the window is left alone.
    if (DialogWindow* window = DialogWindow::of(*this); window && !window->isModalRun()) {
        window->detach();
        window->hide();
        window->deleteLater();
    }
}

void Dialog::onDrawItem(int, QPainter&, const QRect&) {}

void Dialog::onDrawListItem(int, int, QPainter&, const QRect&, bool) {}

int Dialog::baseUnitX() const {
    const DialogWindow* window = DialogWindow::of(*this);
    // Without a window the units are measured from the template's font, the same one a window
    // would use.
    return window ? window->units().baseX() : DialogUnits(dialogFont(dialogTemplate())).baseX();
}

int Dialog::baseUnitY() const {
    const DialogWindow* window = DialogWindow::of(*this);
    return window ? window->units().baseY() : DialogUnits(dialogFont(dialogTemplate())).baseY();
}

QRect Dialog::toPixels(int x, int y, int width, int height) const {
    const DialogWindow* window = DialogWindow::of(*this);
    const DialogUnits units = window ? window->units() : DialogUnits(dialogFont(dialogTemplate()));
    return units.toPixels(x, y, width, height);
}

int Dialog::borderWidth() const {
    return borderWidthOf(*this);
}

QWidget* Dialog::widget() const {
    return DialogWindow::of(*this);
}

QWidget* Dialog::control(int id) const {
    return controlWidget(*this, id);
}

void beep() {
    ++beeps();
    QApplication::beep();
}

std::vector<Dialog*> openDialogs() {
    std::vector<Dialog*> dialogs;
    for (forms::Form* form : openForms()) {
        // Modal forms of other types are left out, so the result can be shorter than that of
        // openForms.
        if (auto* dialog = dynamic_cast<Dialog*>(form)) {
            dialogs.push_back(dialog);
        }
    }
    return dialogs;
}

namespace testing {

void setFormShownHook(std::function<void(forms::Form&)> hook) {
    shownHook() = std::move(hook);
}

// Shares its one slot with setFormShownHook, so whichever is called last replaces the other.
void setDialogShownHook(std::function<void(Dialog&)> hook) {
    if (!hook) {
        shownHook() = {};
        return;
    }
    shownHook() = [hook = std::move(hook)](forms::Form& form) {
        if (auto* dialog = dynamic_cast<Dialog*>(&form)) {
            hook(*dialog);
        }
    };
}

int beepCount() {
    return beeps();
}

void resetBeepCount() {
    beeps() = 0;
}

} // namespace testing

} // namespace zelmora::platform
