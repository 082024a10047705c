/*
 * Supplies a ready template and a Dialog subclass that tests steer through function members
 * instead of deriving classes of their own. Commands and timer ticks are logged before the
 * matching hook runs, so a hook can count on finding the current message in the log. Hooks are set
 * before exec() or createModeless(), because init is needed while the dialog opens. The logs
 * belong to the object, not to its window, and can still be read after the dialog has ended.
 */
#pragma once
// A small dialog for the dialog tests: one control of each kind, with IDs, and a procedure
// that records the messages it gets.

#include "platform/dialog.h"

#include <QString>
#include <functional>
#include <vector>

namespace zelmora::platform::test {

inline DialogTemplate sampleTemplate() {
    DialogTemplate t;
    t.name = QStringLiteral("DlgSample");
    t.caption = QStringLiteral("Sample");
    t.width = 200;
    t.height = 120;
    // The order matters as well as the places: it gives the tab order, ties "&Name:" to the edit
    // field after it, and makes 105 and 106 one radio group. The tests repeat these IDs and
    // numbers, so they change together.
    t.controls = {
        {-1, ControlKind::Static, QStringLiteral("&Name:"), 5, 7, 40, 8, kNoStyle, 0},
        {101, ControlKind::Edit, QStringLiteral("abc"), 50, 5, 60, 12, kNoStyle, 0},
        {102, ControlKind::DropDownList, {}, 5, 20, 56, 59, kNoStyle, 0},
        {103, ControlKind::DropDownCombo, {}, 70, 20, 56, 70, kNoStyle, 0},
        {104, ControlKind::CheckBox, QStringLiteral("Keypad beep"), 5, 36, 80, 12, kNoStyle, 0},
        {-1, ControlKind::GroupBox, QStringLiteral(" Band "), 100, 34, 90, 40, kNoStyle, 0},
        {105, ControlKind::RadioButton, QStringLiteral("VHF"), 105, 44, 40, 10, kGroupStart, 0},
        {106, ControlKind::RadioButton, QStringLiteral("UHF"), 105, 56, 40, 10, kNoStyle, 0},
        {107, ControlKind::ListBox, {}, 5, 50, 80, 40, kNoStyle, 0},
        {108, ControlKind::OwnerDrawButton, {}, 100, 80, 90, 12, kDisabled, 0},
        {109, ControlKind::Edit, {}, 5, 92, 40, 12, kUpperCase | kHidden, 5},
        {kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 50, 102, 40, 14, kDefaultButton, 0},
        {kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 100, 102, 40, 14, kNoStyle,
         0},
    };
    return t;
}

struct Received {
    int id;
    Notification notification;
    // Lets tests compare a whole log with an expected list in one step.
    bool operator==(const Received&) const = default;
};

// Records what arrives; OK ends with 0, Cancel with -1; tests add behaviour through the hooks.
class RecordingDialog : public Dialog {
public:
    explicit RecordingDialog(DialogTemplate t = sampleTemplate()) : Dialog(std::move(t)) {}

    std::function<void(RecordingDialog&)> init;
    // Returning true takes the message over, and the built-in handling of OK and Cancel is
    // skipped; false lets it go on.
    std::function<bool(RecordingDialog&, int, Notification)> command;
    std::function<void(RecordingDialog&, int)> timer;
    std::vector<Received> commands;
    std::vector<int> timers;
    // Counts requests to close the window, not every end: OK and Cancel leave it at 0.
    int closes = 0;
    int draws = 0;
    std::vector<int> drawnLines;

    bool onInit() override {
        if (init) {
            init(*this);
        }
        return true;
    }
    bool onCommand(int id, Notification n) override {
        commands.push_back({id, n});
        if (command && command(*this, id, n)) {
            return true;
        }
        if (n == Notification::Clicked && id == kIdOk) {
            endDialog(0);
            return true;
        }
        if (n == Notification::Clicked && id == kIdCancel) {
            endDialog(-1);
            return true;
        }
        return false;
    }
    bool onClose() override {
        ++closes;
        // The base class still decides what closing does, so counting does not change the outcome.
        return Dialog::onClose();
    }
    bool onTimer(int id) override {
        timers.push_back(id);
        if (timer) {
            timer(*this, id);
        }
        return true;
    }
    void onDrawItem(int, QPainter&, const QRect&) override { ++draws; }
    void onDrawListItem(int, int index, QPainter&, const QRect&, bool) override {
        // Each painting adds its line again, so an index may occur more than once.
        drawnLines.push_back(index);
    }

    // Only the notifications a user's action sends, without the edit-field echoes.
    std::vector<Received> clicksAndSelections() const {
        std::vector<Received> out;
        // The order of arrival is kept, and the full log in commands stays untouched.
        for (const Received& r : commands) {
            if (r.notification == Notification::Clicked ||
                r.notification == Notification::SelectionChanged ||
                r.notification == Notification::DoubleClicked) {
                out.push_back(r);
            }
        }
        return out;
    }
};

} // namespace zelmora::platform::test
