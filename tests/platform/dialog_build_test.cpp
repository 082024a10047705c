// Templates become widgets: where they stand, what kind they are, what their styles do.
#include "dialog_fixture.h"
#include "platform/dialog_units.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zelmora::platform::test {
namespace {

// Dialog base units measured the way dialog units have always been measured: the average
// width of the 52 letters, rounded, and the character height.
QSize baseUnits(const QFont& font) {
    // The metrics come from the font the dialog really got, so the expected pixels follow whatever
    // font the platform supplies instead of fixed numbers.
    const QFontMetrics m(font);
    const int letters =
        m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 gives twice the average letter width, and adding 1 before halving rounds it
    // to the nearest pixel. An advance of 390 gives 15, then 16 / 2 = 8 for an average of 7.5; an
    // advance of 364 gives 14, then 15 / 2 = 7.
    return {(letters / 26 + 1) / 2, m.height()};
}

// Horizontal units are quarters of the base width, widened by the room factor from dialog_units.h.
// Half of the divisor is added first, so that the integer division rounds to the nearest pixel for
// the non-negative values used here.
int round4(int v, int base) {
    return (v * base * kHorizontalRoomNumerator + 2 * kHorizontalRoomDenominator) /
           (4 * kHorizontalRoomDenominator);
}
// Vertical units are eighths of the base height and get no room factor. With a height of 13, 20
// units give (260 + 4) / 8 = 33, which is 32.5 rounded up.
int round8(int v, int base) {
    return (v * base + 4) / 8;
}

// The shared dialog uses the sample template. Tests that need another template build a
// RecordingDialog of their own and destroy it themselves, since TearDown reaches only the member.
class DialogBuild : public ::testing::Test {
protected:
    void TearDown() override { dialog.destroy(); }
    RecordingDialog dialog;
};

TEST_F(DialogBuild, ControlsHaveTheirKindAndTheirTemplatePlaceInDialogUnits) {
    dialog.createModeless(nullptr);
    const QSize base = baseUnits(dialog.widget()->font());
    EXPECT_EQ(dialog.baseUnitX(), base.width());
    EXPECT_EQ(dialog.baseUnitY(), base.height());
    EXPECT_EQ(dialog.widget()->size(),
              QSize(round4(200, base.width()), round8(120, base.height())));

    struct Case {
        int id;
        const char* qtClass;
        int x, y, w, h;
    };
    // These are literal copies of the places in sampleTemplate(), so a control moved there has to
    // be moved here too.
    const Case cases[] = {
        {101, "QLineEdit", 50, 5, 60, 12},
        {104, "QCheckBox", 5, 36, 80, 12},
        {105, "QRadioButton", 105, 44, 40, 10},
        {107, "QListWidget", 5, 50, 80, 40},
        {kIdOk, "QPushButton", 50, 102, 40, 14},
        {108, "zelmora::platform::OwnerDrawButton", 100, 80, 90, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget* w = dialog.control(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(c.qtClass));
        // Where it stands in the dialog, also when a group box holds it.
        EXPECT_EQ(QRect(w->mapTo(dialog.widget(), QPoint(0, 0)), w->size()),
                  QRect(round4(c.x, base.width()), round8(c.y, base.height()),
                        round4(c.w, base.width()), round8(c.h, base.height())));
    }
}

TEST_F(DialogBuild, ComboBoxesTakeOneLineAndDropTheRestOfTheirTemplateHeight) {
    dialog.createModeless(nullptr);
    const QSize base = baseUnits(dialog.widget()->font());
    // The template heights of 59 and 70 units include the opened list. The closed control must
    // shrink to its size hint and keep its top edge, while the remaining height shows up as more
    // than one visible entry.
    for (int id : {102, 103}) {
        auto* combo = qobject_cast<QComboBox*>(dialog.control(id));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->isEditable(), id == 103);
        EXPECT_EQ(combo->height(), combo->sizeHint().height());
        EXPECT_EQ(combo->y(), round8(20, base.height()));
        EXPECT_GT(combo->maxVisibleItems(), 1);
    }
}

TEST_F(DialogBuild, StylesAndTextLimitsApply) {
    dialog.createModeless(nullptr);
    EXPECT_TRUE(qobject_cast<QPushButton*>(dialog.control(kIdOk))->isDefault());
    EXPECT_FALSE(qobject_cast<QPushButton*>(dialog.control(kIdCancel))->isDefault());
    EXPECT_FALSE(dialog.isEnabled(108));
    EXPECT_FALSE(dialog.isVisible(109));
    EXPECT_TRUE(dialog.isVisible(101));
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.control(109))->maxLength(), 5);

    // Typing into an upper-case field gives capitals, within its limit of 5.
    dialog.show(109, true);
    auto* upper = qobject_cast<QLineEdit*>(dialog.control(109));
    // Eight characters are typed and the first five, the space included, fill the field; the last
    // three are dropped.
    QTest::keyClicks(upper, "cq de w1");
    EXPECT_EQ(dialog.text(109), QStringLiteral("CQ DE"));
}

// A label that names the control after it keeps its mnemonic: Alt with the marked letter moves
// the focus to that control, and screen readers hear the text without the mark.
TEST_F(DialogBuild, LabelMnemonicsMoveTheFocusAndGroupBoxesKeepTheirCaption) {
    dialog.createModeless(nullptr);
    QLabel* name = nullptr;
    // The label has the ID -1, which it may share with other controls, so it is searched for by
    // its accessible name. That name has no ampersand, although the template text is "&Name:".
    for (auto* label : dialog.widget()->findChildren<QLabel*>()) {
        if (label->accessibleName() == QStringLiteral("Name:")) {
            name = label;
        }
    }
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->buddy(), dialog.control(101));
    EXPECT_EQ(dialog.control(101)->accessibleName(), QStringLiteral("Name:"));
    dialog.widget()->show();
    QApplication::setActiveWindow(dialog.widget());
    // The focus starts on the check box, so finding it on the edit field afterwards proves that
    // the shortcut moved it. The window is shown and activated first because Qt delivers shortcuts
    // and focus only to an active window.
    dialog.control(104)->setFocus();
    QTest::keyClick(dialog.widget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(101));
    const auto boxes = dialog.widget()->findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front()->title(), QStringLiteral(" Band "));
}

TEST_F(DialogBuild, RadioButtonGroupsEndAtAGroupStartOrAnotherKindOfControl) {
    DialogTemplate t;
    t.width = 100;
    t.height = 100;
    t.controls = {
        {11, ControlKind::RadioButton, QStringLiteral("a"), 0, 0, 40, 10, kGroupStart, 0},
        {12, ControlKind::RadioButton, QStringLiteral("b"), 0, 10, 40, 10, kNoStyle, 0},
        {21, ControlKind::RadioButton, QStringLiteral("c"), 0, 20, 40, 10, kGroupStart, 0},
        {22, ControlKind::RadioButton, QStringLiteral("d"), 0, 30, 40, 10, kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("x"), 0, 40, 40, 8, kNoStyle, 0},
        {31, ControlKind::RadioButton, QStringLiteral("e"), 0, 50, 40, 10, kNoStyle, 0},
    };
    RecordingDialog d(t);
    d.createModeless(nullptr);
    // All three stay checked only if they belong to three groups. Button 31 carries no group start
    // of its own; the static text before it is what separates it from 21 and 22.
    for (int id : {11, 21, 31}) {
        QTest::mouseClick(d.control(id), Qt::LeftButton);
    }
    EXPECT_TRUE(d.isChecked(11));
    EXPECT_TRUE(d.isChecked(21));
    EXPECT_TRUE(d.isChecked(31));
    // Within one group the click moves the mark from 11 to 12, and 21 in the next group keeps its
    // own.
    QTest::mouseClick(d.control(12), Qt::LeftButton);
    EXPECT_FALSE(d.isChecked(11));
    EXPECT_TRUE(d.isChecked(12));
    EXPECT_TRUE(d.isChecked(21));

    // checkRadio may also clear every button of a range.
    d.checkRadio(21, 22, 0);
    EXPECT_FALSE(d.isChecked(21));
    EXPECT_FALSE(d.isChecked(22));
    // The mark goes back from 12 to 11, so this call has to set one button and clear another.
    d.checkRadio(11, 12, 11);
    EXPECT_TRUE(d.isChecked(11));
    EXPECT_FALSE(d.isChecked(12));
    d.destroy();
}

TEST_F(DialogBuild, ChildPanelIsABorderedChildWithoutCaption) {
    QWidget owner;
    owner.resize(600, 400);
    DialogTemplate t = sampleTemplate();
    t.caption.clear();
    t.childPanel = true;
    RecordingDialog panel(t);
    panel.createModeless(&owner);
    owner.show();
    ASSERT_NE(panel.widget(), nullptr);
    EXPECT_FALSE(panel.widget()->isWindow());
    EXPECT_EQ(panel.widget()->parentWidget(), &owner);
    EXPECT_EQ(panel.borderWidth(), 1);
    const QRect edit = panel.toPixels(50, 5, 60, 12);
    // The border takes one pixel on each side, so controls shift by (1, 1) and the panel grows by
    // 2 in both directions compared with the plain conversion.
    EXPECT_EQ(panel.control(101)->pos(), edit.topLeft() + QPoint(1, 1));
    EXPECT_EQ(panel.widget()->size(), panel.toPixels(0, 0, 200, 120).size() + QSize(2, 2));
    panel.destroy();
}

TEST_F(DialogBuild, AFontThatIsNotInstalledGivesThePlatformDialogFont) {
    DialogTemplate t = sampleTemplate();
    t.fontFace = QStringLiteral("No Such Face Anywhere");
    RecordingDialog d(t);
    d.createModeless(nullptr);
    // Only the family is compared, and against the font Qt has registered for QDialog, so the test
    // holds on any desktop.
    EXPECT_EQ(d.widget()->font().family(), QApplication::font("QDialog").family());
    d.destroy();
}

} // namespace
} // namespace zelmora::platform::test
