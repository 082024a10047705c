/*
 * Drives SetupSerialPort through its real dialog and checks what it leaves behind in the serial
 * link, the profile and the messages shown. A DialogScript is set up before the call, because the
 * call does not return until its dialogs have been answered. The result is 1 in the cases that end
 * with a port open and 0 in those that end without one. The Com and ComDevice keys keep the
 * choice, and the last test loads it into a fresh link as the next start would.
 */
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/serial/serial_link.h"
#include "radio/port_dialog.h"
#include "radio/port_setup.h"
#include "radio_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace zelmora::radio {
namespace {

using namespace zelmora::radio::test;
using platform::Dialog;

const platform::LineSettings kSettings = platform::kCloneLineSettings;
const QString kPortDialog = QStringLiteral("DlgProcSetupPort");

// What a user does when typing into the list's edit field: the list's selection stays.
void Type(Dialog& dialog, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(dialog.control(kIdPortList));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    // The edits the keys make: the field's text replaced, as typed (setText would be the
    // program's change, which the dialog does not take for the user's).
    QLineEdit* line = combo->lineEdit();
    // With the whole text selected, del() and insert() replace what was there; without the
    // selection the new text would be added to the old.
    line->selectAll();
    if (text.isEmpty()) {
        line->del();
    } else {
        line->insert(text);
    }
}

class PortSetup : public ::testing::Test {
protected:
    // The record of shown messages outlives a test, so it is emptied before the next one counts
    // its own.
    void SetUp() override { platform::testing::clearShownMessages(); }
    void TearDown() override { EXPECT_FALSE(watchdog.fired()); }
    Watchdog watchdog;
    TemporaryProfile profileFile;
    // Built from profileFile's path, so it must be declared after it.
    platform::Profile profile{profileFile.path()};
    platform::SerialLink serialLink; // for the tests that start with no port open
};

TEST_F(PortSetup, NoneClosesThePortAndForgetsTheDevice) {
    OpenedPty pty;
    ASSERT_TRUE(pty.opened());
    profile.write(QStringLiteral("Com"), QStringLiteral("0"));
    profile.write(QStringLiteral("ComDevice"), pty.line.devicePath());

    DialogScript script;
    script.then(kPortDialog, [&](Dialog& d) {
        EXPECT_EQ(d.text(kIdPortList), pty.line.devicePath()); // the open port is selected
        d.select(kIdPortList, 0);
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(SetupSerialPort(nullptr, pty.serialLink, kSettings, profile), 0);
    EXPECT_FALSE(pty.serialLink.isOpen());
    EXPECT_EQ(profile.read(QStringLiteral("Com")), QStringLiteral("0"));
    // The key is still there with an empty value: a missing key would read as no value, which does
    // not equal QString().
    EXPECT_EQ(profile.read(QStringLiteral("ComDevice")), QString());
    EXPECT_TRUE(platform::testing::shownMessages().empty());
}

TEST_F(PortSetup, APortThatCannotBeOpenedIsReportedAndTheOldOneOpenedAgain) {
    OpenedPty pty;
    ASSERT_TRUE(pty.opened());
    const QString missing = QStringLiteral("/dev/zelmora-no-such-port");

    DialogScript script;
    script.then(kPortDialog, [&](Dialog& d) {
        Type(d, missing);
        Click(d, platform::kIdOk);
    });
    script.then(kPortDialog, [&](Dialog& d) {
        // By the time the dialog comes back, the failed attempt has been undone: the old device is
        // open and selected again.
        ASSERT_TRUE(pty.serialLink.isOpen());
        EXPECT_EQ(pty.serialLink.openPort()->deviceName(), pty.line.devicePath());
        EXPECT_EQ(d.text(kIdPortList), pty.line.devicePath());
        Click(d, platform::kIdCancel);
    });
    // Cancel leaves the old port open, hence 1, although the typed name failed.
    EXPECT_EQ(SetupSerialPort(nullptr, pty.serialLink, kSettings, profile), 1);

    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    // The old first line, then what is wrong with the typed name.
    const QString expected =
        missing + QStringLiteral(": Unsupported device.\nThere is no device ") + missing;
    EXPECT_TRUE(shown[0].text.startsWith(expected)) << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(script.shown().size(), 2u);
    // No value means that nothing was written: a name that failed must not get into the stored
    // choice.
    EXPECT_FALSE(profile.read(QStringLiteral("Com")).has_value());
    EXPECT_FALSE(profile.read(QStringLiteral("ComDevice")).has_value());
}

TEST_F(PortSetup, OkWithNoPortChosenSaysInvalidPortAndStays) {
    DialogScript script;
    script.then(kPortDialog, [&](Dialog& d) {
        // Row and text are both cleared, so that neither the selection nor the edit field can
        // supply a port.
        d.select(kIdPortList, -1);
        Type(d, QString());
        Click(d, platform::kIdOk);
        EXPECT_TRUE(d.isOpen());
        Click(d, platform::kIdCancel);
    });
    EXPECT_EQ(SetupSerialPort(nullptr, serialLink, kSettings, profile), 0);
    const auto& shown = platform::testing::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Invalid Port"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
}

TEST_F(PortSetup, ChoosingTheOpenPortOpensItAgainWithoutWritingTheProfile) {
    OpenedPty pty;
    ASSERT_TRUE(pty.opened());
    const int idBefore = pty.serialLink.id();

    DialogScript script;
    script.then(kPortDialog, [&](Dialog& d) { Click(d, platform::kIdOk); });
    EXPECT_EQ(SetupSerialPort(nullptr, pty.serialLink, kSettings, profile), 1);
    // The device is the same as before, so a changed id is what shows that the link was opened
    // anew.
    EXPECT_NE(pty.serialLink.id(), idBefore);
    EXPECT_FALSE(profile.read(QStringLiteral("Com")).has_value());
    EXPECT_FALSE(profile.read(QStringLiteral("ComDevice")).has_value());
}

TEST_F(PortSetup, ATypedDeviceIsOpenedAndKeptForTheNextStart) {
    PtyLine line;
    ASSERT_TRUE(line.isValid());

    DialogScript script;
    script.then(kPortDialog, [&](Dialog& d) {
        EXPECT_EQ(d.text(kIdPortList), QStringLiteral("None"));
        Type(d, line.devicePath());
        Click(d, platform::kIdOk);
    });
    EXPECT_EQ(SetupSerialPort(nullptr, serialLink, kSettings, profile), 1);
    ASSERT_TRUE(serialLink.isOpen());
    EXPECT_EQ(serialLink.openPort()->deviceName(), line.devicePath());
    EXPECT_EQ(profile.read(QStringLiteral("ComDevice")), line.devicePath());

    serialLink.close();
    platform::SerialLink nextStart;
    // A second Profile on the same path stands for the next run: it must find what the dialog
    // stored through the first.
    LoadPortSelection(platform::Profile(profileFile.path()), nextStart);
    // A port chosen by device name is kept with COM number 0 and its path.
    EXPECT_EQ(nextStart.selection(), (platform::PortSelection{0, line.devicePath()}));
    EXPECT_FALSE(nextStart.isOpen()) << "loading the choice opens nothing";
}

} // namespace
} // namespace zelmora::radio
