#pragma once
// The Qt side of a form: the window, the controls built from the template, the timers. The
// window is the form's FormHost: it mirrors each change of the form's state into the widgets
// (setting a widget only where it differs, with its signals blocked, so typing keeps its cursor)
// and turns the widgets' signals, keys and focus events into the form's user* calls. Private to
// the platform.

#include "forms/form.h"
#include "platform/dialog_units.h"

#include <QDialog>
#include <QHash>
#include <map>
#include <memory>

class QButtonGroup;
class QEventLoop;
class QTimer;

namespace zelmora {
class MessageSink;
}

namespace zelmora::platform {

class FormPainter;
class OwnerDrawDelegate;
class StaticText;

using forms::Aspect;
using forms::ControlKind;
using forms::ControlTemplate;
using forms::Form;

struct DialogControl {
    int id;
    ControlKind kind;
    unsigned style;
    QWidget* widget;
    QButtonGroup* radioGroup = nullptr;    // radio buttons
    OwnerDrawDelegate* delegate = nullptr; // owner-drawn lists
    QRect base;                            // its place at the template's size
};

class DialogWindow : public QDialog, public forms::FormHost {
    Q_OBJECT
public:
    DialogWindow(Form& form, FormPainter* painter, QWidget* owner, bool childPanel);
    ~DialogWindow() override;

    // The window `form` runs in, or null.
    static DialogWindow* of(const Form& form);

    const DialogUnits& units() const { return units_; }
    int borderWidth() const { return border_; }
    const DialogControl* find(int id) const;
    QWidget* controlWidget(int id) const;
    bool isModalRun() const { return loop_ != nullptr; }

    // Opens the form in this window (its procedure's opening runs); false when it ended then.
    bool openForm();
    void runModalLoop();
    // The form no longer runs here: no report reaches it and no user action is passed on.
    void detach();

    // FormHost
    void controlChanged(int id, Aspect aspect) override;
    void captionChanged() override;
    void focusMoved(int id) override;
    void timerSet(int timerId, int milliseconds) override;
    void timerKilled(int timerId) override;
    void ended() override;
    void centerOverOwner() override;
    void beep() override;
    void showHelp(int context) override;
    int visibleLines(const Form& form, int id) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    const DialogControl* controlOf(const QWidget* widget) const;
    bool focusAfterGroupBox(const QWidget* box);
    bool takesUserInput() const;

    // Mirroring the form's state into the widgets.
    void mirror(const DialogControl& entry, Aspect aspect);
    void mirrorAll();
    void mirrorText(const DialogControl& entry, const Form::Control& state);
    void mirrorChecks();
    void mirrorCombo(const DialogControl& entry, const Form::Control& state);
    void mirrorListItems(const DialogControl& entry, const Form::Control& state);
    void mirrorListSelection(const DialogControl& entry, const Form::Control& state);
    void mirrorTopIndex(const DialogControl& entry, const Form::Control& state);
    void mirrorTextLimit(const DialogControl& entry, const Form::Control& state);
    void mirrorTextSelection(const DialogControl& entry, const Form::Control& state);

    // The user's actions on the widgets, passed to the form.
    void userListSelection(const DialogControl& entry);
    void userEdited(int id, const QString& text);

    Form* form_;
    FormPainter* painter_;
    DialogUnits units_;
    int border_ = 0;
    QSize baseSize_; // the template's size in pixels, border included
    bool centerAfterShow_ = false;
    int mirroring_ = 0; // widget signals while the window sets widgets are not the user's
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
    QEventLoop* loop_ = nullptr;
    std::vector<DialogControl> controls_;
    QHash<int, std::size_t> byId_;
    std::map<int, QTimer*> timers_;
    std::unique_ptr<MessageSink> messages_;
};

} // namespace zelmora::platform
