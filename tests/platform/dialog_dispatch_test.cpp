// Running dialogs: modal results, keys, the window's close, timers, nested modal dialogs driven
// from the shown hook, modeless panels that end themselves, centring over the owner.
#include "dialog_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace zelmora::platform::test {
namespace {

// The shown hook is global to the process and the tests' lambdas capture locals by reference.
// Clearing it after each test keeps the next dialog from calling into a stack frame that is gone.
class DialogDispatch : public ::testing::Test {
protected:
    void TearDown() override { testing::setDialogShownHook({}); }
};

DialogTemplate withoutCancel() {
    DialogTemplate t = sampleTemplate();
    std::erase_if(t.controls, [](const ControlTemplate& c) { return c.id == kIdCancel; });
    return t;
}

DialogTemplate withoutDefault() {
    DialogTemplate t = sampleTemplate();
    for (auto& c : t.controls) {
        // OK loses its default mark but stays in the template, so Enter has to find it by its ID.
        c.style &= ~kDefaultButton;
    }
    return t;
}

// Each row opens a fresh dialog and acts on it from the shown hook, because exec() does not return
// until the dialog has ended. Result and close count together tell the ways out apart: Cancel and
// a closed window both give -1, but only the latter goes through onClose and counts 1.
TEST_F(DialogDispatch, KeysAndTheCloseButtonEndModalDialogsAsOnWindows) {
    struct Case {
        const char* what;
        DialogTemplate tmpl;
        int focusId;
        int key; // 0: the window's close button
        int result;
        int closes;
    };
    const Case cases[] = {
        {"Enter in an edit field presses the default button", sampleTemplate(), 101, Qt::Key_Return,
         0, 0},
        {"Enter on a focused push button presses it", sampleTemplate(), kIdCancel, Qt::Key_Return,
         -1, 0},
        {"Enter without a default button presses OK", withoutDefault(), 101, Qt::Key_Enter, 0, 0},
        {"Escape presses Cancel", sampleTemplate(), 101, Qt::Key_Escape, -1, 0},
        {"Escape without Cancel closes the window", withoutCancel(), 101, Qt::Key_Escape, -1, 1},
        {"the close button closes the window", sampleTemplate(), 101, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDialog d(c.tmpl);
        testing::setDialogShownHook([&](Dialog&) {
            QWidget* focus = d.control(c.focusId);
            // The focus decides what Enter does: on the edit field it reaches the default button
            // and gives 0, on Cancel it presses Cancel itself and gives -1.
            focus->setFocus();
            if (c.key == 0) {
                d.widget()->close();
            } else {
                QTest::keyClick(focus, static_cast<Qt::Key>(c.key));
            }
        });
        EXPECT_EQ(d.exec(nullptr), c.result);
        EXPECT_EQ(d.closes, c.closes);
        EXPECT_FALSE(d.isOpen());
        // The widget is gone once exec() returns, so anything to be checked on controls has to be
        // read inside the hook.
        EXPECT_EQ(d.widget(), nullptr);
    }
}

TEST_F(DialogDispatch, EscapeDoesNothingWhileCancelIsDisabled) {
    RecordingDialog d;
    d.init = [](RecordingDialog& self) { self.enable(kIdCancel, false); };
    testing::setDialogShownHook([&](Dialog&) {
        QTest::keyClick(d.control(101), Qt::Key_Escape);
        EXPECT_TRUE(d.isOpen());
        // Since Escape must leave the dialog open, this click is what ends it; without it exec()
        // would keep waiting.
        QTest::mouseClick(d.control(kIdOk), Qt::LeftButton);
    });
    EXPECT_EQ(d.exec(nullptr), 0);
}

TEST_F(DialogDispatch, ClicksReachTheHandlerWithTheirIDs) {
    RecordingDialog d;
    testing::setDialogShownHook([&](Dialog&) {
        QTest::mouseClick(d.control(104), Qt::LeftButton);
        QTest::mouseClick(d.control(106), Qt::LeftButton);
        EXPECT_TRUE(d.isChecked(104));
        EXPECT_TRUE(d.isChecked(106));
        QTest::mouseClick(d.control(kIdOk), Qt::LeftButton);
    });
    EXPECT_EQ(d.exec(nullptr), 0);
    // The filter leaves out focus notifications that the same clicks may cause, so just the three
    // clicks remain, in the order they were made.
    const std::vector<Received> expected = {
        {104, Notification::Clicked}, {106, Notification::Clicked}, {kIdOk, Notification::Clicked}};
    EXPECT_EQ(d.clicksAndSelections(), expected);
}

TEST_F(DialogDispatch, TabFollowsTheTemplateOrderAndEntersARadioGroupOnce) {
    RecordingDialog d;
    std::vector<int> visited; // IDs of the controls that had the focus, in turn
    testing::setDialogShownHook([&](Dialog&) {
        d.check(106, true);
        QApplication::setActiveWindow(d.widget());
        d.control(101)->setFocus();
        // Six steps are enough to go from the edit field to the list box. The null check stops the
        // loop early if no widget has the focus, which then shows as a shorter list instead of a
        // crash.
        for (int i = 0; i < 6 && QApplication::focusWidget() != nullptr; ++i) {
            QWidget* focus = QApplication::focusWidget();
            // A focus on a control outside the candidate list, such as 108 or 109, would be
            // recorded as 0 and fail the comparison.
            int id = 0;
            for (int candidate : {101, 102, 103, 104, 105, 106, 107, kIdOk, kIdCancel}) {
                QWidget* c = d.control(candidate);
                // An editable combo box such as 103 may hand the focus to its inner line edit,
                // whose parent is the combo box.
                if (focus == c || focus->parentWidget() == c) { // a combo box's edit part
                    id = candidate;
                }
            }
            visited.push_back(id);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        d.endDialog(0);
    });
    d.exec(nullptr);
    // The checked radio button stands for its group; the hidden field 109 and the disabled
    // owner-drawn button are passed over.
    EXPECT_EQ(visited, (std::vector<int>{101, 102, 103, 104, 106, 107}));
}

TEST_F(DialogDispatch, EndingInInitReturnsAtOnceWithoutShowing) {
    RecordingDialog d;
    // The dialog ends before there is a window to show, so exec() must return the result without
    // calling the shown hook.
    d.init = [](RecordingDialog& self) { self.endDialog(-1); };
    int shown = 0;
    testing::setDialogShownHook([&](Dialog&) { ++shown; });
    EXPECT_EQ(d.exec(nullptr), -1);
    EXPECT_EQ(shown, 0);
}

TEST_F(DialogDispatch, EndingWhileTheWindowIsShownReturnsToo) {
    // Showing the window gives the first control the focus; a handler may end the dialog then.
    RecordingDialog d;
    // This runs while the window is still being shown, so the result 3 has to survive until exec()
    // gets to wait for it. A dialog that missed the early end would never return, as nothing else
    // closes it.
    d.command = [](RecordingDialog& self, int id, Notification n) {
        if (id == 101 && n == Notification::FocusGained) {
            self.endDialog(3);
        }
        return false;
    };
    EXPECT_EQ(d.exec(nullptr), 3);
}

// The click on 104 runs inner.exec() inside the outer dialog's command handler. The hook is then
// entered a second time, for the inner dialog, while its first call is still waiting in
// mouseClick. Cancel ends the inner dialog, control unwinds to the first call, and only then does
// the hook press OK on the outer one.
TEST_F(DialogDispatch, NestedModalDialogsAreDrivenFromTheShownHook) {
    RecordingDialog outer;
    RecordingDialog inner;
    // 99 is a result that neither OK nor Cancel gives, so a handler that never ran is noticed.
    int innerResult = 99;
    std::vector<std::vector<Dialog*>> stacks;
    outer.command = [&](RecordingDialog& self, int id, Notification) {
        if (id == 104) {
            innerResult = inner.exec(self.widget());
            return true;
        }
        return false;
    };
    testing::setDialogShownHook([&](Dialog& shown) {
        stacks.push_back(openDialogs());
        if (&shown == &inner) {
            EXPECT_EQ(inner.widget()->parentWidget(), outer.widget());
            QTest::mouseClick(inner.control(kIdCancel), Qt::LeftButton);
        } else {
            QTest::mouseClick(outer.control(104), Qt::LeftButton);
            // The result can be checked right after the click because mouseClick returns only when
            // the inner exec() has finished.
            EXPECT_EQ(innerResult, -1);
            EXPECT_TRUE(outer.isOpen());
            QTest::mouseClick(outer.control(kIdOk), Qt::LeftButton);
        }
    });
    EXPECT_EQ(outer.exec(nullptr), 0);
    // Two entries mean that each dialog was shown once. The newest dialog comes first in
    // openDialogs().
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0], (std::vector<Dialog*>{&outer}));
    EXPECT_EQ(stacks[1], (std::vector<Dialog*>{&inner, &outer}));
    EXPECT_TRUE(openDialogs().empty());
}

TEST_F(DialogDispatch, TimersTickUntilKilledAndStopWhenTheDialogEnds) {
    RecordingDialog d;
    d.init = [](RecordingDialog& self) { self.setTimer(1, 1); };
    d.timer = [](RecordingDialog& self, int) {
        // onTimer records the tick before it calls this hook, so the size includes the current
        // one. The third tick swaps timer 1 for timer 7, and the fifth, the second from timer 7,
        // ends the dialog.
        if (self.timers.size() == 3) {
            self.killTimer(1);
            self.setTimer(7, 1);
        } else if (self.timers.size() == 5) {
            self.endDialog(4);
        }
    };
    EXPECT_EQ(d.exec(nullptr), 4);
    // The exact list also shows that no tick of timer 1 arrives after killTimer and none at all
    // after endDialog.
    EXPECT_EQ(d.timers, (std::vector<int>{1, 1, 1, 7, 7}));
}

TEST_F(DialogDispatch, ModelessDialogMayDestroyItselfFromItsOwnHandler) {
    QWidget owner;
    owner.show();
    RecordingDialog d;
    int shown = 0;
    testing::setDialogShownHook([&](Dialog&) { ++shown; });
    d.command = [](RecordingDialog& self, int id, Notification) {
        if (id == kIdOk) {
            // The handler is still running on behalf of the clicked button here, so the widgets
            // cannot be deleted on the spot. The dialog lets go of its window at once, and the
            // window itself disappears later from the event loop.
            self.destroy();
            self.setText(101, QStringLiteral("after")); // harmless once destroyed
            return true;
        }
        return false;
    };
    d.createModeless(&owner);
    EXPECT_EQ(shown, 1);
    // widget() becomes null on destroy(), so a QPointer taken beforehand is needed to watch the
    // real window go away.
    QPointer<QWidget> window = d.widget();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(d.control(kIdOk), Qt::LeftButton);
    EXPECT_FALSE(d.isOpen());
    EXPECT_EQ(d.widget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

TEST_F(DialogDispatch, ModelessPanelClosedByTheUserEndsThroughOnClose) {
    RecordingDialog d;
    d.createModeless(nullptr);
    QPointer<QWidget> window = d.widget();
    // Closing the window must call onClose once, and the base class then ends the dialog without
    // any help from the test.
    window->close();
    EXPECT_EQ(d.closes, 1);
    EXPECT_FALSE(d.isOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

TEST_F(DialogDispatch, APanelDeletedWithItsOwnerLeavesTheDialogSafe) {
    auto owner = std::make_unique<QWidget>();
    DialogTemplate t = sampleTemplate();
    t.childPanel = true;
    RecordingDialog panel(t);
    panel.createModeless(owner.get());
    // Deleting the owner deletes the panel's widget as its Qt child, behind the dialog's back. The
    // dialog has to notice, and later calls, including destroy(), must do nothing.
    owner.reset();
    EXPECT_EQ(panel.widget(), nullptr);
    EXPECT_FALSE(panel.isOpen());
    panel.setText(101, QStringLiteral("x"));
    panel.destroy();
}

TEST_F(DialogDispatch, CenteringPutsTheDialogOverItsOwnerAndNeverOffTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect owner;
        bool clampedToTopLeft;
    };
    const Case cases[] = {
        {"room around the owner", QRect(screen.x() + 150, screen.y() + 120, 400, 300), false},
        {"a small owner at the corner", QRect(screen.x(), screen.y(), 60, 40), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget owner;
        owner.setGeometry(c.owner);
        owner.show();
        RecordingDialog d;
        QPoint position;
        QSize size;
        d.init = [](RecordingDialog& self) { self.centerOverOwner(); };
        testing::setDialogShownHook([&](Dialog&) {
            // The place is read while the window exists, and with its frame, since the frame is
            // what gets centred.
            position = d.widget()->frameGeometry().topLeft();
            size = d.widget()->frameGeometry().size();
            d.endDialog(0);
        });
        d.exec(&owner);
        const QRect client(owner.mapToGlobal(QPoint(0, 0)), owner.size());
        if (c.clampedToTopLeft) {
            EXPECT_EQ(position, screen.topLeft());
        } else {
            // The centre is worked out by hand because QRect::center() uses the last pixel inside:
            // for a width of 400 starting at 0 it gives 199, not 200.
            const QPoint centre(client.x() + client.width() / 2, client.y() + client.height() / 2);
            EXPECT_EQ(position,
                      QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2));
        }
        EXPECT_GE(position.x(), 0);
        EXPECT_GE(position.y(), 0);
    }
}

} // namespace
} // namespace zelmora::platform::test
