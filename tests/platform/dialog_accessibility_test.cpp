// What screen readers and test automation see of a dialog built from a template: names taken
// from labels, group boxes that contain what they frame, the progress indicator's value.
#include "dialog_fixture.h"
#include "platform/control_accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace zelmora::platform::test {
namespace {

DialogTemplate labelledTemplate() {
    DialogTemplate t;
    t.name = QStringLiteral("DlgLabelled");
    t.width = 200;
    t.height = 130;
    t.controls = {
        {-1, ControlKind::Static, QStringLiteral("Auto &Power Off"), 5, 5, 60, 8, kNoStyle, 0},
        {201, ControlKind::DropDownList, {}, 5, 15, 60, 40, kNoStyle, 0},
        {301, ControlKind::Static, QStringLiteral("Comment"), 5, 32, 60, 8, kNoStyle, 0},
        {202, ControlKind::Edit, {}, 5, 42, 60, 12, kNoStyle, 0},
        {-1, ControlKind::GroupBox, QStringLiteral(" &Lock "), 90, 5, 100, 50, kNoStyle, 0},
        {203, ControlKind::CheckBox, QStringLiteral("PTT &Lock"), 95, 15, 60, 12, kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("Dial/Panel"), 95, 28, 60, 8, kNoStyle, 0},
        // Its template height holds the dropped-down list and reaches past the frame.
        {204, ControlKind::DropDownCombo, {}, 95, 38, 60, 40, kNoStyle, 0},
        {205, ControlKind::Edit, {}, 5, 60, 60, 12, kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("1. Press the key."), 5, 76, 90, 8, kNoStyle, 0},
        {206, ControlKind::OwnerDrawButton, {}, 5, 86, 90, 12, kDisabled, 0},
        // Framed by a group box that comes after it in the template.
        {207, ControlKind::RadioButton, QStringLiteral("VHF"), 110, 75, 40, 10, kGroupStart, 0},
        {-1, ControlKind::GroupBox, QStringLiteral("Band"), 100, 65, 90, 40, kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("Channels"), 5, 102, 60, 8, kNoStyle, 0},
        {208, ControlKind::ListBox, {}, 5, 112, 60, 16, kNoStyle, 0},
        // Without a label of its own, inside a frame.
        {-1, ControlKind::GroupBox, QStringLiteral(" Alpha &Display "), 70, 108, 60, 20, kNoStyle,
         0},
        {209, ControlKind::Edit, {}, 75, 114, 40, 12, kNoStyle, 0},
    };
    return t;
}

class DialogAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.createModeless(nullptr);
        dialog.addItem(201, QStringLiteral("Off"));
        dialog.select(201, 0);
    }
    void TearDown() override { dialog.destroy(); }

    QAccessibleInterface* accessible(int id) {
        return QAccessible::queryAccessibleInterface(dialog.control(id));
    }
    QGroupBox* box(const QString& title) {
        for (QGroupBox* b : dialog.widget()->findChildren<QGroupBox*>()) {
            if (b->title() == title) {
                return b;
            }
        }
        return nullptr;
    }

    RecordingDialog dialog{labelledTemplate()};
};

TEST_F(DialogAccessibility, ControlsAreNamedByTheLabelJustBeforeThem) {
    struct Case {
        int id;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {201, QAccessible::ComboBox, "Auto Power Off"}, // not its value "Off"
        {202, QAccessible::EditableText, "Comment"},
        {203, QAccessible::CheckBox, "PTT Lock"},
        {204, QAccessible::ComboBox, "Dial/Panel"},
        {205, QAccessible::EditableText, ""},              // a check box is no label
        {209, QAccessible::EditableText, "Alpha Display"}, // the frame's title, trimmed
        {207, QAccessible::RadioButton, "VHF"},
        {208, QAccessible::List, "Channels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QAccessibleInterface* a = accessible(c.id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(c.name));
    }
    EXPECT_EQ(accessible(201)->text(QAccessible::Value), QStringLiteral("Off"));
    // The label points at its control too, for readers that follow the relation, and a label
    // that changes renames its control.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.control(301))->buddy(), dialog.control(202));
    dialog.setText(301, QStringLiteral("&Note"));
    EXPECT_EQ(accessible(202)->text(QAccessible::Name), QStringLiteral("Note"));
}

TEST_F(DialogAccessibility, GroupBoxesHoldWhatTheyFrameAtTheSamePlace) {
    QGroupBox* lock = box(QStringLiteral(" &Lock "));
    QGroupBox* band = box(QStringLiteral("Band"));
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(band, nullptr);
    // Named by the title as it reads, without its mnemonic's mark, also once it is renamed.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(lock)->text(QAccessible::Name),
              QStringLiteral("Lock"));
    EXPECT_EQ(accessible(209)->text(QAccessible::Name), QStringLiteral("Alpha Display"));
    struct Case {
        int id;
        QWidget* parent;
        int x, y;
    };
    const Case cases[] = {
        {201, dialog.widget(), 5, 15}, {203, lock, 95, 15},           {204, lock, 95, 38},
        {207, band, 110, 75},          {206, dialog.widget(), 5, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget* w = dialog.control(c.id);
        EXPECT_EQ(w->parentWidget(), c.parent);
        EXPECT_EQ(w->mapTo(dialog.widget(), QPoint(0, 0)),
                  dialog.toPixels(c.x, c.y, 1, 1).topLeft());
    }
}

// Screen readers on Linux read a closed drop-down list's entry from its text, readers on Windows
// from its value; the label stays its name. An editable one leaves its text to its entry field.
TEST_F(DialogAccessibility, ADropDownListGivesItsEntryAsTextAndValueAndKeepsItsLabelAsName) {
    dialog.addItem(201, QStringLiteral("30 min"));
    QAccessibleInterface* list = accessible(201);
    ASSERT_NE(list, nullptr);
    QAccessibleTextInterface* text = list->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), QStringLiteral("Off"));
    EXPECT_EQ(text->characterCount(), 3);
    EXPECT_EQ(text->text(1, 2), QStringLiteral("f"));
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Auto Power Off"));
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("Off"));
    EXPECT_FALSE(list->state().editable);

    dialog.select(201, 1);
    EXPECT_EQ(text->text(0, -1), QStringLiteral("30 min"));
    EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("30 min"));
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Auto Power Off"));

    QAccessibleInterface* editable = accessible(204);
    ASSERT_NE(editable, nullptr);
    EXPECT_EQ(editable->textInterface(), nullptr);
    EXPECT_TRUE(editable->state().editable);
    EXPECT_EQ(editable->text(QAccessible::Name), QStringLiteral("Dial/Panel"));
}

TEST_F(DialogAccessibility, AnOwnerDrawnButtonShownAsProgressIsAProgressBarWithItsPercentage) {
    QWidget* button = dialog.control(206);
    EXPECT_EQ(accessible(206)->role(), QAccessible::Button);
    EXPECT_EQ(accessible(206)->text(QAccessible::Name), QString()); // no instruction as name

    exposeAsProgressBar(button, 42);
    QAccessibleInterface* a = accessible(206);
    EXPECT_EQ(a->role(), QAccessible::ProgressBar);
    EXPECT_FALSE(a->state().disabled);
    ASSERT_NE(a->valueInterface(), nullptr);
    EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 42);
    EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("42%"));

    stopExposingAsProgressBar(button);
    EXPECT_EQ(accessible(206)->role(), QAccessible::Button);
    EXPECT_EQ(accessible(206)->valueInterface(), nullptr);
}

} // namespace
} // namespace zelmora::platform::test
