#pragma once
// The Qt side of a Dialog: the window, the controls built from the template, the timers, and the
// translation of Qt's signals and keys into the dialog's handlers. Private to the platform.

#include "platform/dialog.h"
#include "platform/dialog_units.h"

#include <QDialog>
#include <QHash>
#include <map>

class QButtonGroup;
class QEventLoop;
class QTimer;

namespace zelmora::platform {

class OwnerDrawDelegate;
class StaticText;

struct DialogControl {
    int id;
    ControlKind kind;
    unsigned style;
    QWidget* widget;
    QButtonGroup* radioGroup = nullptr;    // radio buttons
    OwnerDrawDelegate* delegate = nullptr; // owner-drawn lists
};

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    DialogWindow(Dialog& dialog, QWidget* owner, bool childPanel);
    ~DialogWindow() override;

    const DialogUnits& units() const { return units_; }
    int borderWidth() const { return border_; }
    const DialogControl* find(int id) const;

    // The dialog has ended or was destroyed: no handler is called any more.
    void detach();
    bool isEnded() const { return ended_; }
    void markEnded();

    void runModalLoop();
    void focusFirstControl();
    void centerOverOwner();

    void setTimer(int timerId, int milliseconds);
    void killTimer(int timerId);
    void killAllTimers();

    // Used while a control is changed by the dialog's code, so that only the user's changes
    // notify the dialog (as the list and combo boxes do on the original platform).
    QWidget* controlWidget(int id) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

public slots:
    void done(int result) override;
    void reject() override;

private:
    void build();
    QWidget* createControl(const ControlTemplate& control, QButtonGroup*& currentGroup,
                           DialogControl& entry);
    void placeInFrame(QWidget* widget, QRect geometry);
    static void nameForAccessibility(ControlKind kind, QWidget* widget, StaticText* label);
    void connectSignals(const DialogControl& entry);
    void notify(int id, Notification notification);
    void requestClose();
    int defaultButtonId() const;
    const DialogControl* controlOf(const QWidget* widget) const;

    Dialog* dialog_;
    DialogUnits units_;
    int border_ = 0;
    bool ended_ = false;
    bool centerAfterShow_ = false;
    QEventLoop* loop_ = nullptr;
    std::vector<DialogControl> controls_;
    QHash<int, std::size_t> byId_;
    std::map<int, QTimer*> timers_;

    friend class Dialog;
};

} // namespace zelmora::platform
