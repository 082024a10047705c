// The edit dialog in a real window on the offscreen platform: what only the widgets show (the
// caption, the focus, the keyboard) and the main window's way in, which hands a change back on
// OK and drops it on Cancel.
#include "channels/edit_memory_dialog.h"
#include "channels/edit_memory_template.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/new_document.h"
#include "platform/form_window.h"
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace zelmora::channels {
namespace {

using namespace edit_id;
namespace seam = platform::testing;

// The control whose widget has the keyboard focus (a group box only frames it), -1 for none.
int FocusedId(const forms::Form& form) {
    // This stays null while the application has no active window, and the null check in the loop
    // then makes the result -1 instead of a crash.
    QWidget* focused = QApplication::focusWidget();
    for (const auto& c : form.controls()) {
        QWidget* w = platform::controlWidget(form, c.tmpl.id);
        // Some controls are built from several widgets, such as a box with a line edit inside, and
        // the keyboard focus then sits on the inner one. The ancestor test credits that focus to
        // the control as a whole.
        if (c.tmpl.id != -1 && c.tmpl.kind != forms::ControlKind::GroupBox && w && focused &&
            (w == focused || w->isAncestorOf(focused))) {
            return c.tmpl.id;
        }
    }
    return -1;
}

// Gives the line edit behind a control, whether the control's widget is one itself or holds one as
// a child. The result is null when the control has no widget or no line edit, so a test that needs
// it has to check.
QLineEdit* LineEdit(const forms::Form& form, int id) {
    QWidget* w = platform::controlWidget(form, id);
    auto* edit = qobject_cast<QLineEdit*>(w);
    return edit ? edit : (w ? w->findChild<QLineEdit*>() : nullptr);
}

// Starts each test with `work` equal to `current`, so a test can tell whether a dialog wrote
// anything by comparing the two. Messages are scripted because the tests press OK from inside the
// dialog's event loop and read the message on the next line, with no user there to dismiss a box.
class EditMemoryDialog : public ::testing::Test {
protected:
    EditMemoryDialog() {
        MakeNewDocument(current);
        work = current;
        seam::clearShownMessages();
        seam::scriptMessages(true);
    }
    ~EditMemoryDialog() override {
        // The hook holds `this` and often references to a test's local variables, so it must not
        // outlive the test. Left in place, it would run on objects that are gone when the next
        // dialog opens.
        seam::setFormShownHook({});
        seam::clearShownMessages();
    }
    // Runs `drive` inside the dialog's own event loop once its window is shown.
    void whenShown(std::function<void(forms::Form&)> drive) {
        // `drive` is captured by value because the hook runs later, when RunEditMemory or
        // DoEditChannel opens the window. The window is activated before `drive` runs since Qt
        // reports a focus widget only for the active window, and FocusedId depends on that.
        seam::setFormShownHook([this, drive](forms::Form& form) {
            ++shown;
            QApplication::setActiveWindow(platform::windowOf(form));
            drive(form);
        });
    }
    static void press(const forms::Form& form, int id) {
        QTest::mouseClick(platform::controlWidget(form, id), Qt::LeftButton);
    }

    RadioDocument current, work;
    BandMemory bands;
    // Counts the dialogs that really opened. Without it, a dialog that never appeared would skip
    // the expectations inside the hook and the test would still pass.
    int shown = 0;
};

// Memory 1 of a new document already holds 145.000, which gives the test a text to find selected.
// The typing leaves a real edit in the field, so the Escape that follows also proves that
// cancelling drops it: `work` must still equal `current`.
TEST_F(EditMemoryDialog, OpensCaptionedWithTheReceiveFrequencySelected) {
    whenShown([](forms::Form& form) {
        EXPECT_EQ(platform::windowOf(form)->windowTitle(), "Edit Memory 1-01");
        EXPECT_EQ(FocusedId(form), kRxFrequency);
        QLineEdit* rx = LineEdit(form, kRxFrequency);
        ASSERT_NE(rx, nullptr);
        EXPECT_EQ(rx->text(), "145.000");
        EXPECT_EQ(rx->selectedText(), "145.000");
        // Typing replaces the selection.
        QTest::keyClicks(rx, "146.52");
        EXPECT_EQ(form.text(kRxFrequency), "146.52");
        QTest::keyClick(rx, Qt::Key_Escape);
    });
    EXPECT_EQ(RunEditMemory(nullptr, work, 1, bands, {}), kEditCancelled);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(work == current);
}

TEST_F(EditMemoryDialog, EveryControlIsNamedForScreenReaders) {
    whenShown([](forms::Form& form) {
        for (const auto& c : form.controls()) {
            // Controls with id -1 cannot be looked up one by one, and a group box takes no input
            // itself, so neither needs a name here.
            if (c.tmpl.id == -1 || c.tmpl.kind == forms::ControlKind::GroupBox) {
                continue;
            }
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(platform::controlWidget(form, c.tmpl.id));
            ASSERT_NE(accessible, nullptr) << c.tmpl.id;
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << c.tmpl.id;
        }
        // The tag and the comment have no label of their own: the box around each names it.
        const auto name = [&form](int id) {
            return QAccessible::queryAccessibleInterface(platform::controlWidget(form, id))
                ->text(QAccessible::Name)
                .trimmed();
        };
        EXPECT_EQ(name(kAlphaTag), "Alpha Display");
        EXPECT_EQ(name(kComment), "Comment");
        form.endDialog(kEditCancelled);
    });
    RunEditMemory(nullptr, work, 5, bands, {});
    EXPECT_EQ(shown, 1);
}

TEST_F(EditMemoryDialog, TabVisitsEveryEnabledControlInReadingOrder) {
    std::vector<int> visited;
    whenShown([&](forms::Form& form) {
        visited.push_back(FocusedId(form));
        // The limit keeps a broken tab order from looping for ever: the full round takes 23
        // presses, and 30 leaves some room before the comparison fails.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(FocusedId(form));
            if (visited.back() == kRxFrequency) {
                break;
            }
        }
        form.endDialog(kEditCancelled);
    });
    RunEditMemory(nullptr, work, 5, bands, {}); // blank: simplex, transmit disabled
    // The list holds one of the four offset buttons because a group of radio buttons is a single
    // tab stop, at the checked one. The transmit field is absent because simplex disables it. The
    // closing kRxFrequency shows that the round returns to its start.
    const std::vector<int> expected = {kRxFrequency,   kTone,
                                       kTxEncode,      kRxDecode,
                                       kDcsCode,       kDcsEnable,
                                       kSimplexButton, kPagingMode,
                                       kPageCode,      kAlphaTag,
                                       kAlphaEnable,   kComment,
                                       kShift,         kStep,
                                       kPower,         kSkip,
                                       kMask,          kAmMode,
                                       kPriority,      kBaud9600,
                                       forms::kIdOk,   forms::kIdCancel,
                                       forms::kIdHelp, kRxFrequency};
    EXPECT_EQ(visited, expected);
}

TEST_F(EditMemoryDialog, MnemonicsReachTheirControls) {
    whenShown([](forms::Form& form) {
        QWidget* window = platform::windowOf(form);
        QLineEdit* rx = LineEdit(form, kRxFrequency);
        QTest::keyClicks(rx, "146.94");
        QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(FocusedId(form), kSkip);
        // A button's mnemonic clicks it after a short press animation.
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        // The click arrives from a timer after the key event, so the state has to be polled; a
        // plain check on this line would run too early. Once Minus is on, the blank channel's 600
        // kHz shift gives 146.940 - 0.600 = 146.340, and Plus below gives 147.540.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isChecked(kMinusButton); }));
        EXPECT_EQ(LineEdit(form, kTxFrequency)->text(), "146.340");
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isChecked(kPlusButton); }));
        EXPECT_EQ(LineEdit(form, kTxFrequency)->text(), "147.540");
        form.endDialog(kEditCancelled);
    });
    RunEditMemory(nullptr, work, 5, bands, {});
    EXPECT_EQ(shown, 1);
}

// Alt+O goes to the first option the channel can change: a VFO has no skip or mask, a scan
// limit no skip.
TEST_F(EditMemoryDialog, TheOptionsMnemonicPassesOverDisabledOptions) {
    const struct {
        int channel;
        int focused;
    } cases[] = {{5, kSkip}, {72, kMask}, {kHomeChannel, kAmMode}, {kVhfVfoChannel, kAmMode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        int focused = -1;
        whenShown([&](forms::Form& form) {
            QTest::keyClick(platform::windowOf(form), Qt::Key_O, Qt::AltModifier);
            focused = FocusedId(form);
            // The form keeps its own idea of the focused control beside Qt's. Both must name the
            // same one after a mnemonic, or later focus rules in the form would start from the
            // wrong field.
            EXPECT_EQ(form.focusedControl(), focused);
            form.endDialog(kEditCancelled);
        });
        RunEditMemory(nullptr, work, c.channel, bands, {});
        EXPECT_EQ(focused, c.focused);
    }
}

TEST_F(EditMemoryDialog, ARefusedFrequencyIsToldOverTheDialogWhichStaysOpen) {
    whenShown([](forms::Form& form) {
        QTest::keyClicks(LineEdit(form, kRxFrequency), "446.0");
        press(form, forms::kIdOk);
        // An ASSERT rather than an EXPECT, because the next line indexes the list and an empty one
        // would be read out of bounds.
        ASSERT_EQ(seam::shownMessages().size(), 1u);
        const auto& m = seam::shownMessages()[0];
        EXPECT_EQ(m.text, "A valid receive frequency is required");
        EXPECT_EQ(m.caption, "Zelmora");
        EXPECT_EQ(m.icon, MessageIcon::Stop);
        EXPECT_EQ(m.owner, platform::windowOf(form));
        EXPECT_TRUE(form.isOpen());
        EXPECT_EQ(FocusedId(form), kRxFrequency);
        press(form, forms::kIdCancel);
    });
    EXPECT_EQ(RunEditMemory(nullptr, work, kVhfVfoChannel, bands, {}), kEditCancelled);
}

// The main window's commands: the work buffer starts as the current document and goes back
// only when OK changed something; the bank cursors are checked when it does.
TEST_F(EditMemoryDialog, TheMainWindowTakesAChangeOnOkOnly) {
    const struct {
        const char* name;
        const char* typed; // into Receive; null types nothing
        int button;
        bool takenOver;
    } cases[] = {
        {"OK with a change", "147.0", forms::kIdOk, true},
        {"OK without a change", nullptr, forms::kIdOk, false},
        {"Cancel", "147.0", forms::kIdCancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeNewDocument(current);
        SetBankCursor(current, 0, 99); // out of its bank
        // Taken after the bad cursor is set, so the cases that hand nothing back also prove that
        // the cursor 99 is left as it was. Only the accepted change brings it back to 0.
        const RadioDocument before = current;
        work = RadioDocument(); // whatever the last command left there
        shown = 0;
        whenShown([&c](forms::Form& form) {
            if (c.typed) {
                QTest::keyClicks(LineEdit(form, kRxFrequency), c.typed);
            }
            press(form, c.button);
        });
        EXPECT_EQ(DoEditChannel(nullptr, current, work, kVhfVfoChannel, bands, {}), c.takenOver);
        EXPECT_EQ(shown, 1);
        if (c.takenOver) {
            // Frequencies are held in units of 10 Hz, so 147.0 MHz is 14700000.
            EXPECT_EQ(ChannelAt(current, kVhfVfoChannel)->rxFrequency(), 14700000);
            EXPECT_EQ(BankCursor(current, 0), 0);
            EXPECT_TRUE(current == work);
        } else {
            EXPECT_TRUE(current == before);
        }
    }
}

TEST_F(EditMemoryDialog, TheMainWindowEditsOnlyHomeAndTheVfos) {
    whenShown([](forms::Form& form) { form.endDialog(kEditCancelled); });
    // -5 has no record, while 1 and 70 are the first and last memories, which this command does
    // not open. The hook is installed before these calls so that a dialog opened by mistake would
    // be counted, and also closed again.
    for (int channel : {-5, 1, 70}) {
        EXPECT_FALSE(DoEditChannel(nullptr, current, work, channel, bands, {}));
    }
    EXPECT_EQ(shown, 0);
    for (int channel : {0, -1, -2, -3, -4}) {
        DoEditChannel(nullptr, current, work, channel, bands, {});
    }
    EXPECT_EQ(shown, 5);
}

} // namespace
} // namespace zelmora::channels
