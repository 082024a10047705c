// The paging and autodial dialogs in real windows on the offscreen platform: what the user types
// and clicks reaches the document on OK only, messages are owned by the dialog and send the
// focus to the refused field, and every control has a name for screen readers.
#include "model/autodial.h"
#include "model/page_codes.h"
#include "model/paging_options.h"
#include "paging/autodial_form.h"
#include "paging/page_codes_form.h"
#include "paging/paging_dialogs.h"
#include "paging/paging_options_form.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "scripted_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace zelmora::paging {
namespace {

using namespace testing;
namespace seam = platform::testing;

// The hook and the recorded messages live outside the fixture and outlast a test, so they are
// reset around each one. A test first sets its user script with whenShown, then calls the Show
// function, which runs the script on the real window, and then checks the document.
class PagingWindows : public ::testing::Test {
protected:
    void SetUp() override {
        documents = NewDocuments();
        seam::scriptMessages(true);
        // Tests count the messages shown, so one left from an earlier test would make the count
        // wrong.
        seam::clearShownMessages();
    }
    void TearDown() override {
        // Scripts may capture a test's local variables by reference, so the hook must not stay in
        // place after the test has ended.
        seam::setFormShownHook({});
        seam::clearShownMessages();
    }
    // `user` acts on the shown window; a dialog it leaves open is closed.
    void whenShown(std::function<void(forms::Form&)> user) {
        // The script is captured by value because the hook runs later, after whenShown has
        // returned.
        seam::setFormShownHook([user](forms::Form& form) {
            user(form);
            // A script may end with the dialog open, after a refusal or a failed ASSERT. Closing
            // the window then lets the Show call return, and the refusal test below expects false
            // from it.
            if (form.isOpen()) {
                QWidget* window = platform::windowOf(form);
                ASSERT_NE(window, nullptr);
                window->close();
            }
        });
    }
    // Sends real key events, so limits of the line edit apply as they do for a user. A failed
    // ASSERT leaves just this helper, not the script that called it.
    static void typeInto(forms::Form& form, int id, const QString& text) {
        auto* line = qobject_cast<QLineEdit*>(platform::controlWidget(form, id));
        ASSERT_NE(line, nullptr) << id;
        line->setFocus();
        // With the old text selected, the first key replaces it; without this the new text would
        // be added to what is already there.
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    static void click(forms::Form& form, int id) {
        auto* button = qobject_cast<QAbstractButton*>(platform::controlWidget(form, id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void expectEveryControlNamed(forms::Form& form) {
        for (const auto& control : form.controls()) {
            // Controls with the id -1 are passed over: neither a tab stop nor a name is asked of
            // them.
            if (control.tmpl.id == -1) {
                continue;
            }
            QWidget* widget = platform::controlWidget(form, control.tmpl.id);
            ASSERT_NE(widget, nullptr);
            // The policy is a set of flags, and a strong focus policy contains the tab flag among
            // others, so the value is masked before it is compared.
            EXPECT_EQ(widget->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << control.tmpl.id;
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            // A button with a caption is named by it. Other widgets, and buttons without text,
            // need an accessible name of their own.
            const QString name =
                button && !button->text().isEmpty() ? button->text() : widget->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << "control " << control.tmpl.id;
        }
    }
    // Each test runs on a new fixture object and SetUp fills this again, so no edit carries over
    // to the next test.
    Documents documents;
};

TEST_F(PagingWindows, AutodialTypedNumbersReachTheDocumentOnOk) {
    RunState run;
    whenShown([](forms::Form& form) {
        EXPECT_EQ(platform::windowOf(form)->windowTitle(), "Auto Dial Memories");
        expectEveryControlNamed(form);
        typeInto(form, autodial_id::kFirstName, QStringLiteral("Club"));
        // Numbers count from 1 in the model and from 0 on the form, so offset 9 is memory 10. Of
        // the text typed, "*" is read back as E, "#" as F and the small d as a capital: "*5d#"
        // gives "E5DF".
        typeInto(form, autodial_id::kFirstNumber + 9, QStringLiteral("*5d#"));
        click(form, forms::kIdOk);
    });
    EXPECT_TRUE(ShowAutodial(documents, run, nullptr));
    EXPECT_TRUE(documents.state.Modified);
    EXPECT_EQ(AutodialName(documents.currentDocument.image(), 1), "Club");
    EXPECT_EQ(AutodialNumber(documents.currentDocument.image(), 10, false), "E5DF");
}

TEST_F(PagingWindows, AutodialRefusalIsShownOverTheDialogAndFocusesTheNumber) {
    RunState run;
    // Declared outside the script so that they can still be compared after the dialog has closed.
    // The window pointer is then compared by address and not followed.
    QWidget* numberWidget = nullptr;
    QWidget* dialogWindow = nullptr;
    bool focused = false;
    whenShown([&](forms::Form& form) {
        dialogWindow = platform::windowOf(form);
        dialogWindow->activateWindow();
        // QApplication::focusWidget() needs an active window to report a widget, so the script
        // waits for activation before it relies on the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogWindow));
        numberWidget = platform::controlWidget(form, autodial_id::kFirstNumber + 2);
        // The blank is not among the characters the message allows, so OK must refuse this number.
        typeInto(form, autodial_id::kFirstNumber + 2, QStringLiteral("12 3"));
        click(form, forms::kIdOk);
        // The form's own idea of the focus and the real Qt focus are checked separately, since one
        // could move without the other.
        focused = form.focusedControl() == autodial_id::kFirstNumber + 2;
        EXPECT_EQ(QApplication::focusWidget(), numberWidget);
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_FALSE(ShowAutodial(documents, run, nullptr));
    EXPECT_FALSE(documents.state.Modified);
    ASSERT_EQ(seam::shownMessages().size(), 1u);
    const auto& shown = seam::shownMessages()[0];
    EXPECT_EQ(shown.text, "Invalid digit in number\nPlease use 0-9, A-F, #, *, or -");
    EXPECT_EQ(shown.caption, "Input Error");
    EXPECT_EQ(shown.icon, MessageIcon::Stop);
    EXPECT_EQ(shown.owner, dialogWindow);
    EXPECT_TRUE(focused);
}

// Decode is ticked before the refused OK and not touched again, so the tick must survive the
// refusal and be stored along with the corrected code.
TEST_F(PagingWindows, PageCodesRefusalThenCorrection) {
    QWidget* dialogWindow = nullptr;
    whenShown([&](forms::Form& form) {
        dialogWindow = platform::windowOf(form);
        EXPECT_EQ(dialogWindow->windowTitle(), "DTMF Page Codes");
        expectEveryControlNamed(form);
        typeInto(form, page_codes_id::kFirstCode + 1, QStringLiteral("45"));
        click(form, page_codes_id::kFirstDecode + 1);
        click(form, forms::kIdOk);
        EXPECT_EQ(form.focusedControl(), page_codes_id::kFirstCode + 1);
        typeInto(form, page_codes_id::kFirstCode + 1, QStringLiteral("456"));
        click(form, forms::kIdOk);
    });
    EXPECT_TRUE(ShowPageCodes(documents, nullptr));
    EXPECT_EQ(PageCodeText(documents.currentDocument.image(), 2), "456");
    EXPECT_TRUE(PageCodeDecodes(documents.currentDocument.image(), 2));
    // Just the refusal of "45" leaves a message; the second OK, with "456", must add none.
    ASSERT_EQ(seam::shownMessages().size(), 1u);
    EXPECT_EQ(seam::shownMessages()[0].text, "Code Memory must be three digits");
    EXPECT_EQ(seam::shownMessages()[0].caption, "Input Error");
    EXPECT_EQ(seam::shownMessages()[0].owner, dialogWindow);
}

// Runs the dialog twice on the same document: first choices stored with OK, then a click dropped
// with Cancel.
TEST_F(PagingWindows, PagingOptionsChosenInTheListsAndCancel) {
    whenShown([](forms::Form& form) {
        EXPECT_EQ(platform::windowOf(form)->windowTitle(), "FT-3000 Paging Options");
        expectEveryControlNamed(form);
        auto* arts =
            qobject_cast<QComboBox*>(platform::controlWidget(form, paging_options_id::kArts));
        ASSERT_NE(arts, nullptr);
        EXPECT_EQ(arts->count(), 4);
        arts->setFocus();
        QTest::keyClick(arts, Qt::Key_Down); // the user's choice, from "Off" two down
        QTest::keyClick(arts, Qt::Key_Down);
        typeInto(form, paging_options_id::kCwId, QStringLiteral("dl1abc, too long"));
        // The line edit stops at eight characters: six for the call sign, then the comma and the
        // blank.
        EXPECT_EQ(form.text(paging_options_id::kCwId), QStringLiteral("dl1abc, "));
        click(form, forms::kIdOk);
    });
    EXPECT_TRUE(ShowPagingOptions(documents, nullptr));
    const PagingOptions o = ReadPagingOptions(documents.currentDocument.image());
    EXPECT_EQ(o.arts, 2);
    // The comma is stored as a blank and the typed blank is kept, so the text ends in two blanks
    // and is not trimmed.
    EXPECT_EQ(o.cwId, "dl1abc  ");

    const RadioDocument before = documents.currentDocument;
    // The first OK set this flag. It is cleared by hand so that the last check tells whether
    // Cancel set it again.
    documents.state.Modified = false;
    whenShown([](forms::Form& form) {
        click(form, paging_options_id::kInvertDcsDecode);
        click(form, forms::kIdCancel);
    });
    EXPECT_FALSE(ShowPagingOptions(documents, nullptr));
    EXPECT_EQ(documents.currentDocument, before);
    EXPECT_FALSE(documents.state.Modified);
}

} // namespace
} // namespace zelmora::paging
