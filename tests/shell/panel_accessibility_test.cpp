// What a screen reader announces on the main panel: each control by its label and then what it
// holds, the check boxes inside the group box that frames them.
#include "shell/main_panel.h"
#include "tests/shell/shell_fixture.h"

#include <QAccessible>
#include <QGroupBox>

namespace zelmora::shell::test {
namespace {

class PanelAccessibility : public ShellTest {};

TEST_F(PanelAccessibility, EveryControlIsAnnouncedByItsLabelInsideItsGroup) {
    using namespace panel_id;
    MainPanel& panel = *start().windows.panel();
    struct Case {
        int id;
        QAccessible::Role role;
        const char* name;
        const char* group; // title of the group box that holds it, or null
        const char* value; // what a drop-down list holds in a new document, or null
    };
    const Case cases[] = {
        {kAutoPowerOff, QAccessible::ComboBox, "Auto Power Off", nullptr, "Off"},
        {kTransmitTimeout, QAccessible::ComboBox, "Transmit Timeout", nullptr, "Off"},
        {kScanMode, QAccessible::ComboBox, "Scan Mode", nullptr, "Pause 5 secs"},
        {kSubDisplay, QAccessible::ComboBox, "Sub-display", nullptr, "Frequency"},
        {kComment, QAccessible::EditableText, "Comment", nullptr, nullptr},
        {kDialPanelLock, QAccessible::ComboBox, "Dial/Panel", " Lock ", "Unlocked"},
        {kPttLock, QAccessible::CheckBox, "PTT Lock", " Lock ", nullptr},
        {kDuplex, QAccessible::ComboBox, "Duplex", nullptr, "Off"},
        {kAmFm, QAccessible::ComboBox, "AM/FM", nullptr, "Auto"},
        {kKeypadBeep, QAccessible::CheckBox, "Keypad beep", " Toggles ", nullptr},
        {kCrossBand, QAccessible::CheckBox, "Cross band", " Toggles ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = panel.control(c.id);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(c.name));
        if (c.value != nullptr) {
            // What a reader speaks after the name: the value, and the text on Linux, where
            // only the editable list has an entry field of its own to read it from.
            EXPECT_EQ(a->text(QAccessible::Value), QString::fromLatin1(c.value));
            const QAccessibleTextInterface* text = a->textInterface();
            if (c.id != kTransmitTimeout) {
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->text(0, text->characterCount()), QString::fromLatin1(c.value));
            }
        }
        auto* box = qobject_cast<QGroupBox*>(control->parentWidget());
        EXPECT_EQ(box ? box->title() : QString(), QString::fromLatin1(c.group));
    }
}

} // namespace
} // namespace zelmora::shell::test
