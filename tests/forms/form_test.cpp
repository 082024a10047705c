// The headless form: the control behaviours that dialog procedures rely on, without a window.
#include "forms/form.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::forms {
namespace {

// These enumerators have an unnamed enum type, not int, which is why std::make_pair needs
// int(kCombo) further down.
enum : int {
    kEdit = 10,
    kUpper = 11,
    kCombo = 12,
    kList = 13,
    kCheck = 14,
    kRadioA = 15,
    kRadioB = 16,
    kRadioC = 17,
    kButton = 18,
    kDropList = 19,
};

// The order of the controls matters: the first one that takes the focus gets it on opening, and
// Tab moves along the list. The label has id -1 and is passed over. The number after the style is
// the text limit, 5 characters for kEdit and 7 for kCombo.
DialogTemplate TestTemplate() {
    DialogTemplate t;
    t.name = QStringLiteral("DlgTest");
    t.caption = QStringLiteral("Test");
    t.width = 200;
    t.height = 200;
    t.controls = {
        {-1, ControlKind::Static, QStringLiteral("&Name"), 0, 0, 40, 8},
        {kEdit, ControlKind::Edit, {}, 40, 0, 60, 12, kNoStyle, 5},
        {kUpper, ControlKind::Edit, {}, 40, 14, 60, 12, kUpperCase},
        {kCombo, ControlKind::DropDownCombo, {}, 40, 28, 60, 60, kNoStyle, 7},
        {kList, ControlKind::ListBox, {}, 0, 90, 100, 40}, // five lines
        {kCheck, ControlKind::CheckBox, QStringLiteral("Check"), 0, 140, 50, 10},
        {kRadioA, ControlKind::RadioButton, QStringLiteral("A"), 0, 150, 30, 10, kGroupStart},
        {kRadioB, ControlKind::RadioButton, QStringLiteral("B"), 30, 150, 30, 10},
        {kRadioC, ControlKind::RadioButton, QStringLiteral("C"), 60, 150, 30, 10},
        {kDropList, ControlKind::DropDownList, {}, 100, 150, 60, 60},
        {kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 0, 180, 40, 14, kDefaultButton},
        {kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 50, 180, 40, 14},
        {kButton, ControlKind::PushButton, QStringLiteral("Other"), 100, 180, 40, 14},
    };
    return t;
}

// Records every notification, so a test sees what a procedure would be told and in which order.
class RecordingForm : public Form {
public:
    RecordingForm() : Form(TestTemplate()) {}
    // Twenty lines in a list that shows five give a highest top index of 15, which the scrolling
    // test relies on. Nothing is selected here, so tests start with selection -1.
    bool onInit() override {
        AddItems(*this, kCombo, {"600 kHz", "1 MHz"});
        AddItems(*this, kDropList, {"Off", "On"});
        for (int i = 0; i < 20; ++i) {
            addItem(kList, QStringLiteral("line %1").arg(i));
        }
        return true;
    }
    bool onCommand(int id, Notification n) override {
        log.push_back({id, n});
        return true;
    }
    // Tests clear this after their setup, so that they see only what the step under test sends.
    std::vector<std::pair<int, Notification>> log;
};

TEST(Form, OpeningFocusesTheFirstControlThatTakesIt) {
    RecordingForm form;
    ASSERT_TRUE(form.open());
    EXPECT_EQ(form.focusedControl(), kEdit);
    EXPECT_EQ(form.text(kCombo), QString()); // filling a list selects nothing
    EXPECT_EQ(form.selection(kCombo), -1);
    EXPECT_EQ(form.selection(kList), -1);
}

// kEdit holds five characters, so "146.940" becomes "146.9". The text goes in as one change: one
// EditUpdated, then one EditChanged, not a pair for each character. userType replaces the text, so
// entering "146.9" again changes nothing and sends nothing.
TEST(Form, TypingKeepsTheTextLimitAndNotifiesOnlyChanges) {
    RecordingForm form;
    form.open();
    form.log.clear();
    EXPECT_TRUE(form.userType(kEdit, QStringLiteral("146.940")));
    EXPECT_EQ(form.text(kEdit), QStringLiteral("146.9"));
    ASSERT_EQ(form.log.size(), 2u);
    EXPECT_EQ(form.log[0].second, Notification::EditUpdated);
    EXPECT_EQ(form.log[1].second, Notification::EditChanged);
    form.log.clear();
    form.userType(kEdit, QStringLiteral("146.9"));
    EXPECT_TRUE(form.log.empty());

    form.userType(kUpper, QStringLiteral("abc"));
    EXPECT_EQ(form.text(kUpper), QStringLiteral("ABC"));
    // A program's setText on an edit field notifies too, and is cut at the limit as well.
    form.log.clear();
    form.setText(kEdit, QStringLiteral("1234567"));
    EXPECT_EQ(form.text(kEdit), QStringLiteral("12345"));
    EXPECT_EQ(form.log.size(), 2u);
}

TEST(Form, ComboTextMatchesItsItemsAndChoosingNotifies) {
    RecordingForm form;
    form.open();
    form.setText(kCombo, QStringLiteral("1 MHz"));
    EXPECT_EQ(form.selection(kCombo), 1);
    // The nine characters are cut to the combo's seven, "1.600 M", which equals no item, so the
    // selection falls back to -1.
    form.userType(kCombo, QStringLiteral("1.600 MHz"));
    EXPECT_EQ(form.selection(kCombo), -1);
    EXPECT_EQ(form.text(kCombo), QStringLiteral("1.600 M")); // typing keeps the limit
    form.log.clear();
    EXPECT_TRUE(form.userChoose(kCombo, 0));
    EXPECT_EQ(form.text(kCombo), QStringLiteral("600 kHz"));
    // Choosing an item changes the shown text as well, yet SelectionChanged is the only
    // notification.
    ASSERT_EQ(form.log.size(), 1u);
    EXPECT_EQ(form.log[0], std::make_pair(int(kCombo), Notification::SelectionChanged));
    // A list without an edit field shows only its items.
    form.setText(kDropList, QStringLiteral("On"));
    EXPECT_EQ(form.text(kDropList), QStringLiteral("On"));
    form.setText(kDropList, QStringLiteral("Maybe"));
    EXPECT_EQ(form.text(kDropList), QStringLiteral("On"));
}

// Unlike setText on an edit field, these calls stay silent even when they change the selection or
// the content, so a procedure can refill a list without being called back for it.
TEST(Form, ProgramChangesToListsSendNoNotification) {
    RecordingForm form;
    form.open();
    form.log.clear();
    form.select(kList, 3);
    form.deleteItem(kList, 0);
    form.insertItem(kList, 0, QStringLiteral("new"));
    form.resetContent(kCombo);
    EXPECT_TRUE(form.log.empty());
}

TEST(Form, ListSelectionFollowsInsertAndDelete) {
    RecordingForm form;
    form.open();
    form.select(kList, 3);
    form.insertItem(kList, 1, QStringLiteral("new"));
    EXPECT_EQ(form.selection(kList), 4);
    form.deleteItem(kList, 0);
    EXPECT_EQ(form.selection(kList), 3);
    form.deleteItem(kList, 3); // the selected line
    EXPECT_EQ(form.selection(kList), -1);
}

TEST(Form, SelectingScrollsTheLineIntoViewAndTopIndexStaysInRange) {
    RecordingForm form;
    form.open();
    form.select(kList, 12); // five lines visible
    EXPECT_EQ(form.topIndex(kList), 8);
    form.select(kList, 2);
    EXPECT_EQ(form.topIndex(kList), 2);
    form.setTopIndex(kList, 100);
    EXPECT_EQ(form.topIndex(kList), 15);
    form.setTopIndex(kList, -4);
    EXPECT_EQ(form.topIndex(kList), 0);
}

// checkRadio takes the first and last button of the range, then the one to check. Clicking C
// unchecks B because both belong to the group that kRadioA starts, while the check box simply
// toggles.
TEST(Form, RadioButtonsFormGroupsAndClickingChecksOne) {
    RecordingForm form;
    form.open();
    form.checkRadio(kRadioA, kRadioC, kRadioB);
    EXPECT_TRUE(form.isChecked(kRadioB));
    EXPECT_TRUE(form.userClick(kRadioC));
    EXPECT_FALSE(form.isChecked(kRadioB));
    EXPECT_TRUE(form.isChecked(kRadioC));
    EXPECT_TRUE(form.userClick(kCheck));
    EXPECT_TRUE(form.isChecked(kCheck));
    EXPECT_TRUE(form.userClick(kCheck));
    EXPECT_FALSE(form.isChecked(kCheck));
}

TEST(Form, DisabledOrHiddenControlsTakeNoInput) {
    RecordingForm form;
    form.open();
    form.enable(kCheck, false);
    form.show(kEdit, false);
    form.log.clear();
    EXPECT_FALSE(form.userClick(kCheck));
    EXPECT_FALSE(form.userType(kEdit, QStringLiteral("1")));
    EXPECT_FALSE(form.userFocus(kEdit));
    EXPECT_FALSE(form.isChecked(kCheck));
    EXPECT_TRUE(form.log.empty());
}

TEST(Form, FocusMovesSendLostThenGained) {
    RecordingForm form;
    form.open();
    form.log.clear();
    form.focus(kCombo);
    form.userFocus(kList);
    form.userFocus(kList); // no move, no notification
    const std::vector<std::pair<int, Notification>> expected = {
        {kEdit, Notification::FocusLost},
        {kCombo, Notification::FocusGained},
        {kCombo, Notification::FocusLost},
        {kList, Notification::FocusGained},
    };
    EXPECT_EQ(form.log, expected);
    form.log.clear();
    // Leaving the window takes the focus from kList without giving it to another control, so
    // coming back sends FocusGained for the same control, unlike the repeated userFocus above.
    form.userLeaveWindow();
    form.userFocus(kList); // back in the window
    const std::vector<std::pair<int, Notification>> back = {
        {kList, Notification::FocusLost},
        {kList, Notification::FocusGained},
    };
    EXPECT_EQ(form.log, back);
}

TEST(Form, EnterAndEscapePressTheDialogsButtons) {
    struct Case {
        const char* name;
        int focus;
        bool escape;
        bool cancelEnabled;
        int pressed; // -1: none
    };
    const Case cases[] = {
        {"enter in a field presses the default button", kEdit, false, true, kIdOk},
        {"enter on a push button presses it", kButton, false, true, kButton},
        {"escape presses Cancel", kEdit, true, true, kIdCancel},
        {"escape with Cancel disabled does nothing", kEdit, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingForm form;
        form.open();
        form.enable(kIdCancel, c.cancelEnabled);
        form.focus(c.focus);
        form.log.clear();
        c.escape ? form.userEscape() : form.userEnter();
        std::vector<std::pair<int, Notification>> expected;
        // Comparing the whole log also proves that nothing else was sent. With Cancel disabled the
        // list stays empty; with the focus on kButton it holds that button's click alone, not one
        // for the default OK.
        if (c.pressed != -1) {
            expected.push_back({c.pressed, Notification::Clicked});
        }
        EXPECT_EQ(form.log, expected);
    }
}

TEST(Form, TabSkipsLabelsAndTakesARadioGroupAsOneStop) {
    RecordingForm form;
    form.open();
    form.checkRadio(kRadioA, kRadioC, kRadioB);
    form.focus(kCheck);
    form.userTab(true);
    EXPECT_EQ(form.focusedControl(), kRadioB); // entered at its checked button
    form.userTab(true);
    EXPECT_EQ(form.focusedControl(), kDropList);
    // Going backwards also enters the group at its checked button B, not at C, the nearest one.
    form.userTab(false);
    EXPECT_EQ(form.focusedControl(), kRadioB);
}

// The first endDialog fixes the result at 7. After it a click is refused, and setText, which
// otherwise notifies on an edit field, sends nothing.
TEST(Form, NothingIsNotifiedAfterTheFormEnded) {
    RecordingForm form;
    form.open();
    form.endDialog(7);
    form.endDialog(3); // the first result stays
    form.log.clear();
    EXPECT_FALSE(form.userClick(kIdOk));
    form.setText(kEdit, QStringLiteral("1"));
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(form.result(), 7);
}

TEST(Form, TellShowsTheMessageAndFocusesItsField) {
    RecordingForm form;
    CollectingMessageSink sink;
    // Only one answer is queued. The first tell() uses it up, and the second gets No, the sink's
    // answer to a Yes/No question when none is waiting.
    sink.queueAnswer(MessageAnswer::Yes);
    form.setMessages(&sink);
    form.open();
    // The last value names the control to focus. Opening put the focus on kEdit, so finding it on
    // kCombo afterwards shows that tell() moved it.
    const Message question{"Proceed?", "Zelmora", MessageIcon::Question, MessageButtons::YesNo,
                           kCombo};
    EXPECT_EQ(form.tell(question), MessageAnswer::Yes);
    EXPECT_EQ(form.tell(question), MessageAnswer::No); // unattended: the safe answer
    EXPECT_EQ(form.focusedControl(), kCombo);
    ASSERT_EQ(sink.shown().size(), 2u);
    EXPECT_EQ(sink.shown()[0].message.caption, "Zelmora");
}

} // namespace
} // namespace zelmora::forms
