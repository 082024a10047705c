#pragma once
// Gives the keyboard focus back when a modal dialog, box or file dialog closes: to the window it
// stood over and to the control that had the focus there. Without it the window can be reported
// active before it has the keyboard focus, and the first keys typed after the dialog are lost.

#include <QPointer>
#include <QWidget>

namespace zelmora::platform {

class FocusReturn {
public:
    // Remembers the owner's window (or the active window when there is no owner) and its focus.
    explicit FocusReturn(QWidget* owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

} // namespace zelmora::platform
