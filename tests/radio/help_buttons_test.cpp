/*
 * Runs the read, write and write-completed dialogs in turn, presses Help in each and checks which
 * page comes up. exec() returns only once its dialog has closed, so a script prepared beforehand
 * does the clicking from inside: it presses Help, notes the page and closes the dialog.
 */
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/serial/serial_link.h"
#include "radio/read_dialog.h"
#include "radio/write_dialog.h"
#include "radio/write_done_dialog.h"
#include "radio_test_support.h"

#include <gtest/gtest.h>

namespace zelmora::radio {
namespace {

using namespace zelmora::radio::test;

TEST(HelpButtons, EachDialogOpensItsOwnHelpPage) {
    // The list of shown messages outlives a single test, and the check at the end needs it to
    // start empty.
    platform::testing::clearShownMessages();
    Watchdog watchdog;
    OpenedPty pty;
    ASSERT_TRUE(pty.opened());
    RadioDocument work = PatternDocument(30);
    TemporaryProfile profileFile;
    platform::Profile profile(profileFile.path());
    bool useTemplate = false;
    QString templateFile;
    const QString dataDirectory;

    ReadDialog read(work.image(), pty.serialLink);
    WriteDialog write(work.image(), pty.serialLink,
                      {useTemplate, templateFile, dataDirectory, profile});
    WriteDoneDialog done;
    struct Case {
        platform::Dialog* dialog;
        int closeWith;
        QString page;
    };
    for (const Case& c : {Case{&read, platform::kIdCancel, QStringLiteral("read.html")},
                          Case{&write, platform::kIdCancel, QStringLiteral("write.html")},
                          Case{&done, platform::kIdOk, QStringLiteral("write_completed.html")}}) {
        QString shownPage;
        DialogScript script;
        script.then(c.dialog->dialogTemplate().name, [&](platform::Dialog& d) {
            Click(d, platform::kIdHelp);
            shownPage = platform::currentHelpPage();
            Click(d, c.closeWith);
        });
        c.dialog->exec(nullptr);
        EXPECT_EQ(shownPage, c.page) << c.dialog->dialogTemplate().name.toStdString();
        // Closed between dialogs, so that a page left open by one cannot pass for the next one's.
        platform::closeHelp();
    }
    EXPECT_TRUE(platform::testing::shownMessages().empty());
    EXPECT_FALSE(watchdog.fired());
}

} // namespace
} // namespace zelmora::radio
