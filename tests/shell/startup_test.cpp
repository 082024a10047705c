// Start-up, the main window and its commands, the About box, closing the program, the single
// instance.

#include "platform/dialog.h"
#include "platform/form_window.h"
#include "platform/help.h"
#include "platform/help_index.h"
#include "platform/single_instance.h"
#include "radio/port_dialog.h"
#include "radio/read_dialog.h"
#include "radio/write_dialog.h"
#include "shell/about_dialog.h"
#include "shell/app_icon.h"
#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/main_menu.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "shell/profile_settings.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTimer>
#include <map>

namespace zelmora::shell::test {
namespace {

using platform::MessageAnswer;
using platform::MessageIcon;
namespace seam = platform::testing;

class StartupTest : public ShellTest {
protected:
    // Flips the box instead of setting it, so the panel differs from before whichever way the box
    // stood. Only the panel changes here: the document and its Modified flag stay as they are
    // until a command or PanelToDocument takes the panel over.
    void changeSomething() {
        MainPanel& panel = *app().windows.panel();
        panel.check(panel_id::kCrossBand, !panel.isChecked(panel_id::kCrossBand));
    }
};

// No profile file exists at this point, and startKeepingMessages is used because start() would
// write one naming a template and then clear the very message this test looks for.
TEST_F(StartupTest, MissingProfileSectionGivesDefaultsAndTheTemplateWarning) {
    App& a = startKeepingMessages();
    EXPECT_TRUE(a.settings.fromProfile.UseTemplate);
    EXPECT_FALSE(a.settings.fromProfile.AllowAnyFrequency);
    EXPECT_EQ(a.settings.fromProfile.ComNumber, 0);
    EXPECT_TRUE(a.settings.fromProfile.TemplateFile.isEmpty());
    // The start writes this default back, so the file exists afterwards although the test never
    // wrote it.
    EXPECT_TRUE(profileText().contains("AllowAnyFrequency=0"));
    // Fatal on a wrong count, because the lines below index the first message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "One of the first things you should do\nis create a template "
                                  "file.\nSelect Help|Contents for instructions.");
    EXPECT_EQ(Messages()[0].caption, "Zelmora");
    EXPECT_EQ(Messages()[0].owner, a.windows.mainWindow());
}

// One profile body, without its section line, and what reading it must give.
struct ProfileCase {
    const char* text;
    int com;
    bool useTemplate;
    bool allowAny;
    bool allowAnyWritten; // AllowAnyFrequency=0 appears in the file afterwards
};

// The readings are lenient. For Com, " 3x" gives 3, while "-2" and "x" both give 0. For the two
// switches the expected values follow the first character: "01" turns UseTemplate off and "10"
// turns AllowAnyFrequency on. UseTemplate stays on for "no" and for an empty value, and
// AllowAnyFrequency stays off for "yes" and "Xtra", of which only "Xtra" is replaced by 0 in the
// file.
TEST_F(StartupTest, ProfileReadings) {
    const ProfileCase cases[] = {
        {"Com= 3x\nUseTemplate=0\nAllowAnyFrequency=1\n", 3, false, true, false},
        {"Com=-2\nUseTemplate=01\nAllowAnyFrequency=10\n", 0, false, true, false},
        {"Com=x\nUseTemplate=no\nAllowAnyFrequency=yes\n", 0, true, false, false},
        {"Com=12\nUseTemplate=\nAllowAnyFrequency=Xtra\n", 12, true, false, true},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each round truncates the file, so the check for a written AllowAnyFrequency=0 cannot
        // find one left by the case before.
        writeProfileText(QByteArray("[Zelmora]\n") + c.text);
        // Made after the file is written, and anew for each case, so that it reads this round's
        // text.
        platform::Profile profile(profilePath());
        const ProfileSettings s = ReadProfileSettings(profile);
        EXPECT_EQ(s.ComNumber, c.com);
        EXPECT_EQ(s.UseTemplate, c.useTemplate);
        EXPECT_EQ(s.AllowAnyFrequency, c.allowAny);
        EXPECT_EQ(profileText().contains("AllowAnyFrequency=0"), c.allowAnyWritten);
    }
}

TEST_F(StartupTest, UseTemplateOffOrATemplateFileMeansNoWarning) {
    // No template file is named here, so it is the switch alone that keeps the warning away.
    writeProfileText("[Zelmora]\nUseTemplate=0\n");
    startKeepingMessages();
    EXPECT_TRUE(Messages().empty());
}

// A read backup holds the radio's own bytes and serves the first write; a write backup does not.
struct BackupCase {
    const char* file;
    bool warned;
};

// Takes the parameter on top of StartupTest, so the cases run on the same fixture as the plain
// tests.
class StartupBackupTest : public StartupTest, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(StartupBackupTest, TheTemplateWarningOnlyWhenNoReadBackupCanServe) {
    const QString backups = path(QStringLiteral("backups"));
    // Neither UseTemplate nor TemplateFile is given: the template is on by default and none is
    // chosen, which leaves the backup folder to decide about the warning.
    writeProfileText("[Zelmora]\nBackupDir=" + backups.toUtf8() + "\n");
    ASSERT_TRUE(QDir().mkpath(backups));
    // Both cases write the same new document, so only the ending of the file name, _read or
    // _write, can make the difference.
    writeRadioFile(QStringLiteral("backups/") + QLatin1String(GetParam().file));
    startKeepingMessages();
    EXPECT_EQ(Messages().size(), GetParam().warned ? 1u : 0u);
}

// The lambda names the cases ARead and OnlyAWrite. GoogleTest needs these names to be unique and
// free of punctuation, so a further case with the same warned value would need a new naming rule.
INSTANTIATE_TEST_SUITE_P(Backups, StartupBackupTest,
                         ::testing::Values(BackupCase{"2026-12-31_140212_read.rdf", false},
                                           BackupCase{"2026-12-31_140212_write.rdf", true}),
                         [](const auto& info) {
                             return std::string(info.param.warned ? "OnlyAWrite" : "ARead");
                         });

TEST_F(StartupTest, APortThatIsNotThereAtStartIsOneSentenceSayingWhatToDo) {
    // A path inside the test's own temporary directory, so the device is missing on any machine,
    // whatever is plugged in.
    const QString missing = path(QStringLiteral("ttyUSB0"));
    // A template is named so that its warning does not add a second message; the file itself is
    // not created.
    writeProfileText("[Zelmora]\nTemplateFile=t.rdf\nComDevice=" + missing.toUtf8() + "\n");
    startKeepingMessages();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, missing + QStringLiteral(" is not there: plug in the cable's "
                                                           "adapter or choose another port in "
                                                           "Radio > Com port setup"));
    EXPECT_EQ(Messages()[0].caption, QStringLiteral("Error"));
    EXPECT_FALSE(app().serialLink.isOpen());
}

TEST_F(StartupTest, MainWindowFitsThePanelAndCannotBeResized) {
    App& a = start();
    MainWindow* window = a.windows.mainWindow();
    EXPECT_EQ(window->objectName(), "FT3000MainWin");
    EXPECT_EQ(window->windowTitle(), "Zelmora - NONAME.RDF");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are what fix the window's size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const QWidget* panel = a.windows.panel()->widget();
    ASSERT_NE(panel, nullptr);
    // The panel's border is cut off on both sides, so each dimension shrinks by twice its width:
    // with a border of 1, a panel of 400 by 300 needs a central widget of 398 by 298.
    EXPECT_EQ(window->centralWidget()->size(),
              panel->size() - QSize(2, 2) * a.windows.panel()->borderWidth());
    EXPECT_TRUE(panel->isVisible());
    // Placed by the program, so that the boxes of the start-up can stand over it; centred
    // before its frame was known, so within the frame's width.
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    // Up to 8 pixels, horizontal and vertical offsets added together, are allowed for the frame.
    EXPECT_LE((window->frameGeometry().center() - screenCentre).manhattanLength(), 8);
}

TEST_F(StartupTest, TheHelpWindowShowsTheProgramsIconToo) {
    start();
    // The help window is a top-level widget of its own, so it is looked up below by object name
    // among all of the application's windows.
    DispatchCommand(app(), command::kHelpContents);
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("zelmoraHelpWindow")) {
            help = w;
        }
    }
    ASSERT_NE(help, nullptr);
    // Icons are compared as rendered images at one size, since QIcon has no comparison of its own.
    const QImage expected = Ft3000Icon().pixmap(32).toImage();
    EXPECT_EQ(help->windowIcon().pixmap(32).toImage(), expected);
    EXPECT_EQ(app().windows.mainWindow()->windowIcon().pixmap(32).toImage(), expected);
    platform::closeHelp();
}

// The icon decodes its pictures only when a size is asked for; each size is the rendered PNG.
TEST(ProgramIcon, OffersEverySizeAsItsRenderedPicture) {
    const QIcon icon = Ft3000Icon();
    QList<QSize> sizes;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        sizes.append(QSize(side, side));
    // The list comparison is ordered, so the icon must offer its sizes from small to large.
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (int side : {16, 48, 256}) {
        SCOPED_TRACE(side);
        const QImage rendered(QStringLiteral(":/icons/zelmora-%1.png").arg(side));
        // A missing resource would load as a null image; stopping here tells that apart from a
        // wrong picture.
        ASSERT_FALSE(rendered.isNull());
        // QImage counts images of different formats as unequal, so the pixmap's image is brought
        // to the format of the PNG first.
        EXPECT_EQ(icon.pixmap(side).toImage().convertToFormat(rendered.format()), rendered);
    }
    // 40 is not among the offered sizes, and the icon must still fill it exactly instead of
    // handing back a smaller picture.
    EXPECT_EQ(icon.pixmap(40).size(), QSize(40, 40)) << "scaled from the next larger picture";
}

TEST_F(StartupTest, MenuBarHasTheMenusInOrderWithTheVfoPopup) {
    App& a = start();
    QStringList titles;
    for (QAction* action : a.windows.mainWindow()->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Radio", "&Memory", "&Paging", "&Autodial",
                                   "&Other", "&Help"}));
    // Walks the menu table and checks each entry against the action the window built for it.
    for (const MenuEntry& entry : MainMenuEntries()) {
        // Entries without a text have no label to compare.
        if (!entry.text)
            continue;
        SCOPED_TRACE(entry.text);
        QAction* action = a.windows.mainWindow()->commandAction(entry.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(entry.text));
        // The action's parent is the menu it was put in. For an entry of a popup that is the popup
        // and not the menu in the bar, hence the choice of title below.
        auto* menu = qobject_cast<QMenu*>(action->parent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromLatin1(entry.popup ? entry.popup : entry.menu));
    }
    EXPECT_EQ(a.windows.mainWindow()->commandAction(command::kVfoSub)->text(), "&Sub");
}

// The commands that hand the document to a dialog first copy the panel into it; Bank Allocation
// and Print do not.
TEST_F(StartupTest, PanelFirstColumnOfTheCommandTable) {
    // Each pair is a command and whether it takes the panel into the document before it does its
    // work.
    const std::pair<int, bool> cases[] = {
        {command::kBankAllocation, false},  {command::kHome, true},
        {command::kPrint, false},           {command::kSendData, true},
        {command::kVfoVhf, true},           {command::kMenuEnables, true},
        {command::kVfoUhf, true},           {command::kVfo800, true},
        {command::kMemoryView, true},       {command::kMerge, true},
        {command::kPageCodes, true},        {command::kVfoSub, true},
        {command::kPagingOptions, true},    {command::kAutodial, true},
        {command::kComPortSetup, false},    {command::kAbout, false},
        {command::kListDocument, true},     {command::kReferenceCopy, true},
        {command::kReferenceCompare, true},
    };
    start();
    for (const auto& [id, copies] : cases) {
        SCOPED_TRACE(id);
        // Every round starts from a new document shown in the panel, so a change copied by one
        // command does not reach the next.
        app().documents.currentDocument = NewDocumentBytes();
        DocumentToPanel(app().documents, app().windows);
        // Cleared after the panel is filled and before it is changed, so that a set flag at the
        // end of the round can only come from the command.
        app().documents.state.Modified = false;
        changeSomething();
        // Ends a form as soon as it is shown, so that DispatchCommand returns without a user. The
        // hook is removed right after the call.
        seam::setFormShownHook([](forms::Form& f) { f.endDialog(-1); });
        DispatchCommand(app(), id);
        seam::setFormShownHook({});
        // The flipped box alone does not set Modified; copying the panel into the document does.
        // The flag therefore shows whether the command copied.
        EXPECT_EQ(app().documents.state.Modified, copies);
    }
}

// Every feature is built; a command the table does not know is not handled.
TEST_F(StartupTest, AnUnknownCommandIsNotHandled) {
    start();
    EXPECT_FALSE(DispatchCommand(app(), 999));
}

// Gives an empty string when the page cannot be opened, which the callers assert against.
QString HelpPageHtml(const QString& page) {
    platform::HelpIndex::instance(); // registers the pages
    QFile file(QStringLiteral(":/help/") + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A help page about a feature that is not built yet says so, and says so no longer once the
// feature's command works.
TEST_F(StartupTest, HelpSaysWhichFeaturesAreNotAvailableYet) {
    // A page may stand here more than once, since several commands can lead to it; the results are
    // joined per page below.
    const std::pair<int, const char*> pages[] = {
        {command::kMemoryView, "channel_list.html"},
        {command::kMemoryView, "edit_memory.html"}, // reached through the list
        {command::kHome, "edit_vfo.html"},
        {command::kVfoVhf, "edit_vfo.html"},
        {command::kBankAllocation, "bank_allocation.html"},
        {command::kMerge, "merge.html"},
        {command::kPageCodes, "page_codes.html"},
        {command::kPagingOptions, "paging_options.html"},
        {command::kAutodial, "autodial.html"},
        {command::kMenuEnables, "menu_enables.html"},
        {command::kPrint, "file_commands.html"},
        {command::kListDocument, "command_line.html"},
        {command::kGetData, "read.html"},
        {command::kSendData, "write.html"},
        {command::kComPortSetup, "port_setup.html"},
    };
    start({QStringLiteral("/debug")});
    std::map<QString, bool> pageAboutMissingFeature;
    for (const auto& [id, page] : pages) {
        SCOPED_TRACE(page);
        // Without this, a "not built yet" message from an earlier command would count against the
        // current page.
        ClearMessages();
        seam::setFormShownHook([](forms::Form& f) { f.endDialog(-1); });
        DispatchCommand(app(), id);
        seam::setFormShownHook({});
        bool notBuilt = false;
        for (const auto& shown : Messages())
            notBuilt = notBuilt || shown.text.contains(QStringLiteral("not built yet"));
        // A new map entry starts as false, and one unbuilt command is enough to make it true: if
        // Home worked and the VHF VFO did not, edit_vfo.html would still have to carry the notice.
        pageAboutMissingFeature[QString::fromLatin1(page)] |= notBuilt;
    }
    // A separate pass, because the verdict on a page shared by several commands is complete only
    // after the last of them has run.
    for (const auto& [page, missing] : pageAboutMissingFeature) {
        SCOPED_TRACE(page.toStdString());
        const QString html = HelpPageHtml(page);
        ASSERT_FALSE(html.isEmpty());
        // Checked both ways: a missing notice fails, and so does one left in place after the
        // feature works.
        EXPECT_EQ(html.contains(QStringLiteral("class=\"notyet\"")), missing);
    }
}

// The help pages of the radio dialogs quote what the dialogs say.
TEST(HelpOfTheRadioDialogs, QuotesTheDialogsTexts) {
    // The texts come from the same templates the dialogs are built from, so rewording a dialog
    // fails here until its help page follows.
    const std::pair<platform::DialogTemplate, const char*> cases[] = {
        {radio::ReadDialogTemplate(), "read.html"},
        {radio::WriteDialogTemplate(), "write.html"},
        {radio::PortDialogTemplate(), "port_setup.html"},
    };
    for (const auto& [dialog, page] : cases) {
        SCOPED_TRACE(page);
        // Plain text is compared, so that markup inside a sentence and escaped characters do not
        // hide a match.
        const QString text = QTextDocumentFragment::fromHtml(HelpPageHtml(page)).toPlainText();
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(dialog.caption)) << dialog.caption.toStdString();
        for (const platform::ControlTemplate& control : dialog.controls) {
            // Only static texts with the id -1 count as labels; those with an id of their own are
            // not looked for in the page.
            const bool label = control.id == -1 && control.kind == platform::ControlKind::Static;
            // Push buttons and check boxes particular to the dialog must be quoted; OK, Cancel and
            // Help are left out.
            const bool ownButton = (control.kind == platform::ControlKind::PushButton ||
                                    control.kind == platform::ControlKind::CheckBox) &&
                                   control.id != platform::kIdOk &&
                                   control.id != platform::kIdCancel &&
                                   control.id != platform::kIdHelp;
            if (label || ownButton) {
                EXPECT_TRUE(text.contains(control.text)) << control.text.toStdString();
            }
        }
    }
}

TEST_F(StartupTest, AboutBoxShowsNameAndVersionAndEndsWithOk) {
    start();
    QString caption;
    QStringList texts;
    // Set before the box opens, because ShowAboutBox returns only once the dialog has ended. The
    // texts are collected while the dialog exists and compared afterwards.
    seam::setDialogShownHook([&](platform::Dialog& d) {
        caption = d.widget()->windowTitle();
        for (QLabel* label : d.widget()->findChildren<QLabel*>())
            texts << label->text();
        auto* ok = qobject_cast<QPushButton*>(d.control(platform::kIdOk));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        ok->click();
    });
    // The 0 is the result of the OK click made in the hook.
    EXPECT_EQ(ShowAboutBox(app().windows.ownerWindow()), 0);
    EXPECT_EQ(caption, "About Zelmora");
    EXPECT_TRUE(texts.contains("Zelmora"));
    EXPECT_TRUE(texts.contains("Version 1.00"));
}

TEST_F(StartupTest, ExitWithChangesAsksAndCancelKeepsRunning) {
    App& a = start();
    QSignalSpy closed(a.windows.mainWindow(), &MainWindow::closed);
    // The change is only in the panel, so the exit has to notice it there and not just in the
    // document.
    changeSomething();
    seam::queueMessageAnswer(MessageAnswer::Cancel);
    DispatchCommand(a, command::kExit);
    ProcessEvents();
    // The scripted answer still records the prompt, which is how the test knows the question was
    // asked.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(a.windows.mainWindow()->isVisible());
    EXPECT_TRUE(a.windows.panel()->isOpen());

    // The change is still unsaved after Cancel, so the second exit asks again; No drops it and
    // lets the window close.
    seam::queueMessageAnswer(MessageAnswer::No);
    DispatchCommand(a, command::kExit);
    ProcessEvents();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(a.windows.mainWindow()->isVisible());
}

TEST_F(StartupTest, ClosingTheProgramClosesHelp) {
    App& a = start();
    DispatchCommand(a, command::kHelpContents);
    // Shows that help was open at all; otherwise the check after the close would pass without
    // proving anything.
    EXPECT_FALSE(platform::currentHelpPage().isEmpty());
    a.windows.mainWindow()->close();
    EXPECT_TRUE(platform::currentHelpPage().isEmpty());
}

TEST_F(StartupTest, HelpCommandsOpenTheHelpWindow) {
    start();
    for (int id : {command::kHelpContents, command::kHelpSearch, command::kHelpOnHelp}) {
        SCOPED_TRACE(id);
        // Closed before each command, so that a page opened by the previous one cannot satisfy the
        // check.
        platform::closeHelp();
        DispatchCommand(app(), id);
        EXPECT_FALSE(platform::currentHelpPage().isEmpty());
    }
}

TEST_F(StartupTest, GetDataCancelledInThePromptLeavesTheDocument) {
    App& a = start();
    changeSomething();
    // The change is taken into the document first, so that `before` already holds it and a later
    // copy of the same panel would not look like a difference.
    PanelToDocument(a.documents, a.windows);
    const RadioDocument before = a.documents.currentDocument;
    seam::queueMessageAnswer(MessageAnswer::Cancel);
    DispatchCommand(a, command::kGetData);
    EXPECT_EQ(a.documents.currentDocument, before);
    EXPECT_TRUE(a.documents.state.Modified);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(StartupTest, GetDataWithoutAPortLeavesTheOpenDocument) {
    const QString file = writeRadioFile("rig.rdf");
    App& a = start({file});
    changeSomething();
    seam::queueMessageAnswer(MessageAnswer::No);
    // Cancels the choice of a port, which comes after the prompt answered No. The open document
    // must survive up to this point and must not be dropped as soon as the prompt is answered.
    seam::setDialogShownHook([](platform::Dialog& d) { d.endDialog(-1); }); // the port dialog
    DispatchCommand(a, command::kGetData);
    EXPECT_EQ(a.documents.state.CurrentFileName, "rig.rdf");
    EXPECT_FALSE(a.documents.state.Untitled);
    EXPECT_TRUE(a.documents.state.Modified) << "the change answered No is still unsaved";
    // rig.rdf was written from a new document, so only the flipped box sets the two apart: the
    // change is still there, and the document was not replaced by a new one.
    EXPECT_FALSE(a.documents.currentDocument == NewDocumentBytes());
    EXPECT_EQ(a.windows.mainWindow()->windowTitle(), "Zelmora - rig.rdf*");
}

TEST_F(StartupTest, ActivationRestoresAMinimizedWindowAndRaisesTheOpenDialog) {
    App& a = start();
    a.windows.mainWindow()->showMinimized();
    // Recorded inside the hook and checked after the box has closed, since the dialog can be the
    // active window only while it is open.
    bool dialogActive = false;
    seam::setDialogShownHook([&](platform::Dialog& d) {
        a.windows.mainWindow()->activateWindow(); // the user went to the main window
        ProcessEvents();
        ActivateRunningWindow();
        ProcessEvents();
        dialogActive = QApplication::activeWindow() == d.widget();
        d.endDialog(0);
    });
    ShowAboutBox(a.windows.ownerWindow());
    EXPECT_FALSE(a.windows.mainWindow()->isMinimized());
    EXPECT_TRUE(dialogActive);
}

// A message box standing over a dialog is what the user was working in: it comes to the front,
// not the dialog it blocks.
TEST_F(StartupTest, ActivationRaisesAMessageBoxOverTheOpenDialog) {
    App& a = start();
    bool boxActive = false;
    seam::setDialogShownHook([&](platform::Dialog& d) {
        seam::scriptMessages(false); // a real box, answered from inside its own loop
        // Queued before the box opens, because showMessage blocks until it is answered; the timer
        // then fires in the box's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            a.windows.mainWindow()->activateWindow();
            ProcessEvents();
            ActivateRunningWindow();
            ProcessEvents();
            // Also compared with the dialog, because the active modal widget would be the dialog
            // itself if no box had come up.
            boxActive = box != d.widget() && QApplication::activeWindow() == box;
            if (auto* messageBox = qobject_cast<QMessageBox*>(box))
                messageBox->button(QMessageBox::Ok)->click();
        });
        platform::showMessage(d.widget(), QStringLiteral("Receive Timeout"),
                              QStringLiteral("Communications Error"), MessageIcon::None);
        // Scripted answers are back on before the dialog ends, so a later message cannot open a
        // real box and wait for a user.
        seam::scriptMessages(true);
        d.endDialog(0);
    });
    ShowAboutBox(a.windows.ownerWindow());
    EXPECT_TRUE(boxActive);
}

// A second start of the real program, with the same profile, shows nothing and ends with -1
// after asking the running copy to come to the front.
TEST_F(StartupTest, SecondProgramStartEndsAtOnceAndRaisesTheFirst) {
    platform::SingleInstance first; // the key the program derives for this profile
    ASSERT_TRUE(first.claim());
    QSignalSpy activated(&first, &platform::SingleInstance::activationRequested);
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both copies must use the same profile, since the instance key is derived from it.
    environment.insert("ZELMORA_PROFILE", profilePath());
    // Lets the second program run on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(ZELMORA_GUI_PATH), {});
    ASSERT_TRUE(second.waitForStarted());
    // Waiting on the spy keeps this process's event loop running, so that it can take the request
    // while the second program is still alive. A blocking wait for the process would stop that
    // loop.
    while (second.state() != QProcess::NotRunning)
        activated.wait(50);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    // An exit status keeps only the low eight bits, so -1 arrives as 255.
    EXPECT_EQ(second.exitCode(), 255); // -1
    // The signal may come in after the process has ended. If it is already counted, the
    // five-second wait is skipped.
    EXPECT_TRUE(activated.count() > 0 || activated.wait(5000));
    // The fixture only names the profile path, and this test calls no start method, so a file here
    // could only come from the second program.
    EXPECT_FALSE(QFile::exists(profilePath())); // it did not even read the profile
}

// The running program, as RunZelmora wires it, and a second start of the real program in
// another folder: a file named there is opened here by its full path, after the save-changes
// prompt; a start without a file changes nothing.
struct HandOverCase {
    const char* name;
    QStringList arguments; // of the second start, which runs in the folder "elsewhere"
    MessageAnswer saveChanges;
    const char* expectedFile; // the running program's document afterwards
    int prompts;
};
// Lets GoogleTest print a case by its name in place of its raw bytes. It must stay in the
// namespace of the type to be found.
void PrintTo(const HandOverCase& c, std::ostream* out) {
    *out << c.name;
}

class HandOverTest : public StartupTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverTest, ASecondStartHandsItsFileToTheRunningProgram) {
    const HandOverCase& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    // The full path, as the running program must receive it, although the second start is given
    // only "club.rdf".
    const QString club = writeRadioFile("elsewhere/club.rdf");
    start({writeRadioFile("doc.rdf")});
    changeSomething();
    platform::SingleInstance running; // the key the program derives for this profile
    ASSERT_TRUE(running.claim());
    // Has to be in place before the second program starts, or its request would reach nothing that
    // opens the file.
    AcceptHandOvers(running, startedApp());
    QSignalSpy handedOver(&running, &platform::SingleInstance::activationRequested);
    // Queued ahead of time, because the prompt comes up while the loop below is handling events.
    // In the case without a file no prompt takes this answer.
    seam::queueMessageAnswer(c.saveChanges);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELMORA_PROFILE", profilePath());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    // This folder is what gives the relative name its meaning: "club.rdf" is looked up here, not
    // in the folder of the running program.
    second.setWorkingDirectory(path("elsewhere"));
    second.start(QStringLiteral(ZELMORA_GUI_PATH), c.arguments);
    ASSERT_TRUE(second.waitForStarted());
    while (second.state() != QProcess::NotRunning)
        handedOver.wait(50);
    EXPECT_EQ(second.exitCode(), 255);
    ASSERT_TRUE(handedOver.count() > 0 || handedOver.wait(5000));
    // The signal carries the file's full path, or an empty string when the second start named
    // none.
    EXPECT_EQ(handedOver.first().first().toString().toStdString(),
              c.arguments.isEmpty() ? std::string() : club.toStdString());
    // With No the change is dropped and club.rdf opens; with Cancel, or without a file, doc.rdf
    // stays.
    EXPECT_EQ(app().documents.state.CurrentFileName.toStdString(), c.expectedFile);
    EXPECT_EQ(static_cast<int>(Messages().size()), c.prompts);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, HandOverTest,
    ::testing::Values(
        HandOverCase{"FileAfterChangesDropped", {"club.rdf"}, MessageAnswer::No, "club.rdf", 1},
        HandOverCase{"PromptCancelled", {"club.rdf"}, MessageAnswer::Cancel, "doc.rdf", 1},
        HandOverCase{"NoFile", {}, MessageAnswer::No, "doc.rdf", 0}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace zelmora::shell::test
