// Home and the VFOs from the main window's menu: the edit dialog on the real window, with the
// program's settings, handing a change to the current document on OK only.
#include "channels/edit_memory_template.h"
#include "forms/form.h"
#include "model/channel_numbering.h"
#include "model/frequency_text.h"
#include "platform/form_window.h"
#include "shell/commands.h"
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace zelmora::shell::test {
namespace {

using namespace channels::edit_id;
namespace seam = platform::testing;

// Answers the edit dialog from a hook that runs when the form is shown, since the command that
// opens it returns only after the dialog is done. A test sets the hook first, then dispatches the
// command, then looks at the document. What can be seen only while the form is up is stored in the
// fixture's members by the hook.
class EditChannelCommand : public ShellTest {
protected:
    // The hook captures this, so it is removed before the fixture is destroyed.
    void TearDown() override {
        seam::setFormShownHook({});
        ShellTest::TearDown();
    }
    // Types `rx` into Receive (unless null) and presses `button`, on the real widgets.
    void answerWith(const char* rx, int button) {
        seam::setFormShownHook([this, rx, button](forms::Form& form) {
            ++shown;
            caption = platform::windowOf(form)->windowTitle();
            rxrefVisible = platform::controlWidget(form, kRxref)->isVisible();
            QApplication::setActiveWindow(platform::windowOf(form));
            if (rx) {
                auto* field = qobject_cast<QLineEdit*>(platform::controlWidget(form, kRxFrequency));
                // The field already holds the channel's frequency; selecting it makes the typed
                // text replace it.
                field->selectAll();
                QTest::keyClicks(field, rx);
            }
            QTest::mouseClick(platform::controlWidget(form, button), Qt::LeftButton);
            if (form.isOpen()) { // a refused input: the message has been answered
                form.endDialog(-1);
            }
        });
    }
    int shown = 0;
    QString caption;
    bool rxrefVisible = false;
};

TEST_F(EditChannelCommand, OkWithAChangeMarksTheDocumentAndCancelLeavesIt) {
    // The rows with modified false cover three ways to leave the document alone: Cancel after
    // typing, OK with nothing typed, and OK with 146.52, which the 800 VFO refuses.
    const struct {
        int command;
        int channel;
        const char* caption;
        const char* rx;
        int button;
        bool modified;
    } cases[] = {
        {command::kVfoUhf, kUhfVfoChannel, "Edit UHF VFO", "446.5", forms::kIdOk, true},
        {command::kHome, kHomeChannel, "Edit Home", "147.0", forms::kIdCancel, false},
        {command::kVfoSub, kSubVfoChannel, "Edit Sub VFO", nullptr, forms::kIdOk, false},
        {command::kVfo800, k800VfoChannel, "Edit 800 VFO", "146.52", forms::kIdOk, false},
        {command::kVfoVhf, kVhfVfoChannel, "Edit VHF VFO", "146.52", forms::kIdOk, true},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The application is started once for all rows, so each row begins with a new document and
        // a cleared flag.
        app().documents.currentDocument = NewDocumentBytes();
        app().documents.state.Modified = false;
        const RadioDocument before = app().documents.currentDocument;
        shown = 0;
        answerWith(c.rx, c.button);
        EXPECT_TRUE(DispatchCommand(app(), c.command));
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(app().documents.state.Modified, c.modified);
        const auto rx = ChannelAt(app().documents.currentDocument, c.channel)->rxFrequency();
        // The expected value goes through the same parsing and rounding as typed text; without a
        // change it is the value from before.
        EXPECT_EQ(rx, c.modified ? RoundFrequency(ParseFrequency(c.rx))
                                 : ChannelAt(before, c.channel)->rxFrequency());
        // The whole document is compared, so a change outside the receive frequency would show
        // too.
        if (!c.modified) {
            EXPECT_TRUE(app().documents.currentDocument == before);
        }
    }
}

TEST_F(EditChannelCommand, TheDialogFollowsTheProgramsSettings) {
    writeProfileText("[Zelmora]\nTemplateFile=template.rdf\nAllowAnyFrequency=1\n");
    start({QStringLiteral("/debug")});
    answerWith("446.0", forms::kIdOk); // outside the VHF band: allowed by the setting
    DispatchCommand(app(), command::kVfoVhf);
    EXPECT_TRUE(rxrefVisible);
    EXPECT_TRUE(Messages().empty());
    // Frequencies are stored in steps of 10 Hz: 446.0 MHz is 44600000.
    EXPECT_EQ(ChannelAt(app().documents.currentDocument, kVhfVfoChannel)->rxFrequency(), 44600000);
}

} // namespace
} // namespace zelmora::shell::test
