// Control operations by ID behave as the dialogs' code expects from list, combo and edit
// controls: no selection appears by itself, programmatic changes do not notify.
#include "dialog_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace zelmora::platform::test {
namespace {

// Drives a dialog's controls by numeric ID and checks both the state those calls leave and the
// notifications that reach the dialog. The fixture opens the dialog modelessly and then clears the
// recorded commands, so a test sees nothing left over from creation. Calls by ID and simulated
// mouse or key input act on the same widgets, which lets a test tell a change made by code from
// one made by the user. Tests that need another control style change a copy of the template, build
// a second RecordingDialog from it and destroy that one themselves.
class DialogOperations : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.createModeless(nullptr);
        dialog.commands.clear();
    }
    void TearDown() override { dialog.destroy(); }
    RecordingDialog dialog;
};

TEST_F(DialogOperations, AddingItemsSelectsNothingAndSelectionTracksTheIndex) {
    // The same steps run on combos and on the list box, since dialog code relies on one index
    // behaviour for both kinds.
    for (int id : {102, 103, 107}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(dialog.addItem(id, QStringLiteral("Off")), 0);
        EXPECT_EQ(dialog.addItem(id, QStringLiteral("1 hour")), 1);
        EXPECT_EQ(dialog.insertItem(id, 0, QStringLiteral("first")), 0);
        // Index -1 appends. The entries are now first, Off, 1 hour, last, so the new one reports
        // index 3 and index 2 below reads "1 hour".
        EXPECT_EQ(dialog.insertItem(id, -1, QStringLiteral("last")), 3);
        EXPECT_EQ(dialog.itemCount(id), 4);
        EXPECT_EQ(dialog.selection(id), -1);
        EXPECT_EQ(dialog.itemText(id, 1), QStringLiteral("Off"));
        EXPECT_EQ(dialog.itemText(id, 9), QString());

        dialog.select(id, 2);
        EXPECT_EQ(dialog.selection(id), 2);
        EXPECT_EQ(dialog.text(id), QStringLiteral("1 hour"));
        dialog.deleteItem(id, 0); // before the selection: it moves with its item
        EXPECT_EQ(dialog.selection(id), 1);
        dialog.deleteItem(id, 1); // the selected item itself: nothing stays selected
        EXPECT_EQ(dialog.selection(id), -1);
        // An entry is selected first so that selecting -1 has something to clear.
        dialog.select(id, 0);
        dialog.select(id, -1);
        EXPECT_EQ(dialog.selection(id), -1);

        dialog.setItemText(id, 0, QStringLiteral("changed"));
        EXPECT_EQ(dialog.itemText(id, 0), QStringLiteral("changed"));
        dialog.resetContent(id);
        EXPECT_EQ(dialog.itemCount(id), 0);
        EXPECT_EQ(dialog.selection(id), -1);
    }
    EXPECT_TRUE(dialog.clicksAndSelections().empty()); // none of this was the user's doing
}

TEST_F(DialogOperations, EditableComboTakesTextThatIsNoEntry) {
    for (const char* entry : {"Off", "1 minute", "60 minutes"}) {
        dialog.addItem(103, QString::fromLatin1(entry));
    }
    dialog.setText(103, QStringLiteral("7 minutes"));
    EXPECT_EQ(dialog.text(103), QStringLiteral("7 minutes"));
    EXPECT_EQ(dialog.selection(103), -1);
    dialog.setText(103, QStringLiteral("1 minute"));
    // Text equal to an entry selects that entry, here index 1, while "7 minutes" above matched
    // none and gave -1.
    EXPECT_EQ(dialog.selection(103), 1);
    dialog.addItem(103, QStringLiteral("more")); // adding keeps the text typed
    // Clears the selection so that the text set next belongs to no entry; adding one more entry
    // must then leave "typed" alone.
    dialog.select(103, -1);
    dialog.setText(103, QStringLiteral("typed"));
    dialog.addItem(103, QStringLiteral("again"));
    EXPECT_EQ(dialog.text(103), QStringLiteral("typed"));
}

TEST_F(DialogOperations, UserSelectionNotifiesOnceAndDoubleClickFollows) {
    for (int i = 0; i < 5; ++i) {
        dialog.addItem(107, QStringLiteral("line %1").arg(i));
    }
    auto* list = qobject_cast<QListWidget*>(dialog.control(107));
    // The rectangle is in viewport coordinates, so the clicks must be sent to the viewport and not
    // to the list itself.
    const QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(dialog.selection(107), 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.center());
    const std::vector<Received> expected = {{107, Notification::SelectionChanged},
                                            {107, Notification::DoubleClicked}};
    EXPECT_EQ(dialog.clicksAndSelections(), expected);
}

TEST_F(DialogOperations, UserChoiceInAComboNotifiesSelectionChanged) {
    dialog.addItem(102, QStringLiteral("Off"));
    dialog.addItem(102, QStringLiteral("On"));
    auto* combo = qobject_cast<QComboBox*>(dialog.control(102));
    combo->setFocus();
    // Nothing is selected after the two adds, so one Down key goes from -1 to entry 0.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(dialog.selection(102), 0);
    const std::vector<Received> expected = {{102, Notification::SelectionChanged}};
    EXPECT_EQ(dialog.clicksAndSelections(), expected);
}

TEST_F(DialogOperations, TopIndexScrollsTheListRightAfterItIsFilled) {
    for (int i = 0; i < 80; ++i) {
        dialog.addItem(107, QStringLiteral("line %1").arg(i));
    }
    // No events are processed between the adds and this call. QListWidget can put off its layout,
    // so the scroll must work without waiting for the event loop.
    dialog.setTopIndex(107, 30);
    EXPECT_EQ(dialog.topIndex(107), 30);
    // Refilling the list and putting the top back, as the channel list does after a delete.
    dialog.resetContent(107);
    for (int i = 0; i < 80; ++i) {
        dialog.addItem(107, QStringLiteral("line %1").arg(i));
    }
    dialog.select(107, 34);
    dialog.setTopIndex(107, 30);
    EXPECT_EQ(dialog.topIndex(107), 30);
    EXPECT_EQ(dialog.selection(107), 34);
}

TEST_F(DialogOperations, MultiSelectionListKeepsEachLinesState) {
    DialogTemplate t = sampleTemplate();
    // The style has to be in the template before the dialog is built from it, so the fixture's own
    // dialog cannot serve here.
    for (auto& c : t.controls) {
        if (c.id == 107) {
            c.style |= kMultiSelect;
        }
    }
    RecordingDialog d(t);
    d.createModeless(nullptr);
    for (int i = 0; i < 4; ++i) {
        d.addItem(107, QStringLiteral("%1").arg(i));
    }
    d.setItemSelected(107, 1, true);
    d.setItemSelected(107, 3, true);
    EXPECT_FALSE(d.isItemSelected(107, 0));
    EXPECT_TRUE(d.isItemSelected(107, 1));
    EXPECT_TRUE(d.isItemSelected(107, 3));
    d.setItemSelected(107, -1, false);
    EXPECT_FALSE(d.isItemSelected(107, 3));
    d.destroy();
}

TEST_F(DialogOperations, TextsChecksAndStatesByID) {
    dialog.setText(101, QStringLiteral("C:\\Radio\\my file.rdf"));
    EXPECT_EQ(dialog.text(101), QStringLiteral("C:\\Radio\\my file.rdf"));
    dialog.limitText(101, 4);
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.control(101))->maxLength(), 4);
    dialog.setText(101, QStringLiteral("abcdef"));
    // The limit of 4 cuts "abcdef" to "abcd". A selection from 1 with end -1 runs to the end of
    // the text, which gives "bcd".
    dialog.selectText(101, 1, -1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.control(101))->selectedText(), QStringLiteral("bcd"));

    dialog.check(104, true);
    EXPECT_TRUE(dialog.isChecked(104));
    dialog.check(104, false);
    EXPECT_FALSE(dialog.isChecked(104));
    dialog.setText(kIdOk, QStringLiteral("Done"));
    EXPECT_EQ(dialog.text(kIdOk), QStringLiteral("Done"));
    dialog.enable(kIdOk, false);
    EXPECT_FALSE(dialog.isEnabled(kIdOk));
    dialog.show(104, false);
    EXPECT_FALSE(dialog.isVisible(104));

    // An ID the dialog does not have is ignored and reads as empty.
    dialog.setText(555, QStringLiteral("x"));
    EXPECT_EQ(dialog.text(555), QString());
    // For an unknown ID the selection reads -1, the same value as a list with nothing selected.
    EXPECT_EQ(dialog.selection(555), -1);
    EXPECT_EQ(dialog.control(555), nullptr);
}

TEST_F(DialogOperations, EditChangesNotifyAlsoWhenTheCodeSetsTheText) {
    QTest::keyClicks(dialog.control(101), "d");
    dialog.setText(101, QStringLiteral("xyz"));
    int changes = 0;
    for (const Received& r : dialog.commands) {
        // The comparison adds 1 or 0, so other notifications, such as focus changes, do not
        // disturb the count.
        changes += (r == Received{101, Notification::EditChanged});
    }
    // One change comes from the typed key and one from setText. Edits differ here from lists and
    // combos, where changes made by code stay silent.
    EXPECT_EQ(changes, 2);
}

TEST_F(DialogOperations, OwnerDrawnControlsPaintThroughTheDialog) {
    DialogTemplate t = sampleTemplate();
    for (auto& c : t.controls) {
        if (c.id == 107) {
            c.style |= kOwnerDrawn;
        }
    }
    RecordingDialog d(t);
    d.createModeless(nullptr);
    d.addItem(107, QStringLiteral("1-01\t145.520"));
    d.addItem(107, QStringLiteral("1-02"));
    d.setItemHeight(107, 13);
    auto* list = qobject_cast<QListWidget*>(d.control(107));
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), 13);
    d.widget()->grab(); // paints every control
    EXPECT_GT(d.draws, 0);
    // A draw count above zero could come from a single line, so this also requires that the second
    // line was painted.
    EXPECT_NE(std::find(d.drawnLines.begin(), d.drawnLines.end(), 1), d.drawnLines.end());
    d.destroy();
}

} // namespace
} // namespace zelmora::platform::test
