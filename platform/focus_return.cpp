/*
 * Notes a window and the control to return to when constructed, and on destruction activates that
 * window and hands the focus back, so the object has to span the whole life of the dialog. A
 * widget deleted in between reads as null through its guarded pointer.
 */
#include "platform/focus_return.h"

#include <QApplication>

namespace zelmora::platform {

FocusReturn::FocusReturn(QWidget* owner)
    : window_(owner != nullptr ? owner->window() : QApplication::activeWindow()) {
    if (window_ == nullptr) {
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    // With the focus in another window, the control this window last had focused is taken instead;
    // that may be null, and then the window itself gets the focus.
    control_ = focus != nullptr && focus->window() == window_ ? focus : window_->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    // Another modal window opened meanwhile keeps the focus it has.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window_) {
        return;
    }
    window_->activateWindow();
    if (control_ != nullptr && control_->window() == window_ && control_->isEnabled() &&
        control_->isVisible()) {
        control_->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        window_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace zelmora::platform
