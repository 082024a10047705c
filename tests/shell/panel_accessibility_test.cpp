// What a screen reader announces on the main panel: each control by its label, the check boxes
// inside the group box that frames them.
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
    };
    const Case cases[] = {
        {kAutoPowerOff, QAccessible::ComboBox, "Auto Power Off", nullptr},
        {kTransmitTimeout, QAccessible::ComboBox, "Transmit Timeout", nullptr},
        {kScanMode, QAccessible::ComboBox, "Scan Mode", nullptr},
        {kSubDisplay, QAccessible::ComboBox, "Sub-display", nullptr},
        {kComment, QAccessible::EditableText, "Comment", nullptr},
        {kDialPanelLock, QAccessible::ComboBox, "Dial/Panel", " Lock "},
        {kPttLock, QAccessible::CheckBox, "PTT Lock", " Lock "},
        {kDuplex, QAccessible::ComboBox, "Duplex", nullptr},
        {kAmFm, QAccessible::ComboBox, "AM/FM", nullptr},
        {kKeypadBeep, QAccessible::CheckBox, "Keypad beep", " Toggles "},
        {kCrossBand, QAccessible::CheckBox, "Cross band", " Toggles "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = panel.control(c.id);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(c.name));
        auto* box = qobject_cast<QGroupBox*>(control->parentWidget());
        EXPECT_EQ(box ? box->title() : QString(), QString::fromLatin1(c.group));
    }
}

} // namespace
} // namespace zelmora::shell::test
