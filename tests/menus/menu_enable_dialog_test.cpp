// The menu enables dialog in a real window on the offscreen platform: the user's clicks reach
// the rules, the keys end it, every control is named, and the main window's way in hands a
// change back on OK and drops it on Cancel.
#include "menus/menu_enable_dialog.h"
#include "model/radio_menu.h"
#include "platform/form_window.h"
#include "session/documents.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace zelmora::menus {
namespace {

using namespace menu_id;
namespace seam = platform::testing;

// Runs a script against the dialog from inside ShowMenuEnables. A test first hands its script to
// whenShown, then makes the call; the hook runs the script once the form is shown, and the script
// has to end the dialog. The test reads the outcome from documents after the call.
class MenuEnableDialog : public ::testing::Test {
protected:
    // The hook holds a pointer to this fixture, so it must not stay installed after the test.
    ~MenuEnableDialog() override { seam::setFormShownHook({}); }
    void whenShown(std::function<void(forms::Form&)> drive) {
        seam::setFormShownHook([this, drive](forms::Form& form) {
            // Counted so that a test can notice a dialog that never appeared, in which case the
            // checks inside its script would not have run.
            ++shown;
            // The scripts send keys to QApplication::focusWidget(), which needs an active window.
            QApplication::setActiveWindow(platform::windowOf(form));
            drive(form);
        });
    }
    static void press(const forms::Form& form, int id) {
        QTest::mouseClick(platform::controlWidget(form, id), Qt::LeftButton);
    }
    static void clickLine(const forms::Form& form, int line) {
        auto* list = qobject_cast<QListWidget*>(platform::controlWidget(form, kList));
        ASSERT_NE(list, nullptr);
        // A line scrolled out of sight has its rectangle outside the viewport, where the click
        // would miss it. The click goes to the viewport because visualItemRect() is given in its
        // coordinates.
        list->scrollToItem(list->item(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(line)).center());
    }
    Documents documents;
    int shown = 0;
};

TEST_F(MenuEnableDialog, ClicksChangeTheDocumentOnlyWhenOkEndsIt) {
    struct Case {
        const char* name;
        Qt::Key endKey; // Enter presses OK (the default button), Escape Cancel
        bool changed;
    };
    const Case cases[] = {{"OK", Qt::Key_Return, true}, {"Cancel", Qt::Key_Escape, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The OK round changes the document, so the Cancel round needs a fresh one.
        documents = {};
        const RadioDocument before = documents.currentDocument;
        whenShown([&](forms::Form& form) {
            EXPECT_EQ(platform::windowOf(form)->windowTitle(), "Menu Enable / Key Assignments");
            clickLine(form, 15);
            EXPECT_EQ(form.selection(kList), 15);
            press(form, kInhibit);
            EXPECT_TRUE(form.itemText(kList, 15).startsWith("16\tX\t"));
            press(form, kFirstAssign + 3);
            EXPECT_EQ(form.text(kFirstKeyLabel + 3), "HOME");
            // The key now holds the selected item, so assigning it again is not offered.
            EXPECT_FALSE(platform::controlWidget(form, kFirstAssign + 3)->isEnabled());
            // Sent to the control that has the focus after the clicks, as a real key press would
            // be, and not to a chosen button.
            QTest::keyClick(QApplication::focusWidget(), c.endKey);
        });
        EXPECT_EQ(ShowMenuEnables(documents, nullptr), c.changed);
        EXPECT_EQ(shown, 1);
        shown = 0;
        EXPECT_EQ(documents.state.Modified, c.changed);
        if (c.changed) {
            EXPECT_TRUE(IsMenuItemInhibited(documents.currentDocument, 15));
            EXPECT_EQ(KeyAssignment(documents.currentDocument, 3), 15);
        } else {
            EXPECT_EQ(documents.currentDocument, before);
        }
    }
}

TEST_F(MenuEnableDialog, WorksFromTheKeyboard) {
    // Item 56 is the last line, shown as 57. Inhibiting it beforehand makes Enable the action that
    // is open when End selects it.
    SetMenuItemInhibited(documents.currentDocument, 56, true);
    whenShown([this](forms::Form& form) {
        QWidget* list = platform::controlWidget(form, kList);
        EXPECT_EQ(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_End);
        ASSERT_EQ(form.selection(kList), 56);
        EXPECT_FALSE(form.isEnabled(kInhibit)); // item 57 starts inhibited here
        // A button's mnemonic clicks it after a short press animation.
        QTest::keyClick(list, Qt::Key_E, Qt::AltModifier); // &Enable
        // The change is looked for in workBuffer, the copy the dialog edits, and qWaitFor keeps
        // events running until the delayed click has happened.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !IsMenuItemInhibited(documents.workBuffer, 56); }));
        // Enabling the item has made Inhibit available again. The key goes to the current focus,
        // which need not be the list any more.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier); // &Inhibit
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return form.itemText(kList, 56).startsWith("57\tX\t"); }));
        // Without this the dialog would stay open and ShowMenuEnables would not return.
        form.endDialog(-1);
    });
    ShowMenuEnables(documents, nullptr);
    EXPECT_EQ(shown, 1);
}

TEST_F(MenuEnableDialog, EveryControlIsNamedForScreenReaders) {
    whenShown([](forms::Form& form) {
        for (const auto& c : form.controls()) {
            const bool named = c.tmpl.kind == forms::ControlKind::PushButton ||
                               c.tmpl.kind == forms::ControlKind::ListBox;
            // Only push buttons and list boxes are checked. The widget is looked up by id, so
            // controls with the id -1 are passed over.
            if (c.tmpl.id == -1 || !named) {
                continue;
            }
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(platform::controlWidget(form, c.tmpl.id));
            ASSERT_NE(accessible, nullptr) << c.tmpl.id;
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << c.tmpl.id;
        }
        form.endDialog(-1);
    });
    ShowMenuEnables(documents, nullptr);
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace zelmora::menus
