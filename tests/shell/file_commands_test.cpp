// The file commands and the document state they keep: New, Open, Save, Save As, the save-changes
// prompt, the data directory.

#include "model/image_map.h"
#include "platform/file_dialog.h"
#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/file_name_rules.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QDir>
#include <QFile>

namespace zelmora::shell::test {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
namespace seam = platform::testing;

// Runs the file commands in a started application and checks what they leave in the document
// state, the title, the profile and the file on disk. Dialogs and message boxes are answered from
// queues, so a test queues its answers before it calls the command, and afterwards reads the
// record of what was shown. A change is made in the panel only; it reaches the document when a
// command takes the panel over or the test calls PanelToDocument. Tests that count messages or
// dialogs clear the record first if earlier steps may have added to it.
class FileCommandsTest : public ShellTest {
protected:
    // A document changed in the panel, as a user would change it.
    void changeSomething() {
        // Toggling makes each call a real change, whatever the box showed before. Two calls in a
        // row bring back the first value.
        MainPanel& panel = *app().windows.panel();
        panel.check(panel_id::kDualWatch, !panel.isChecked(panel_id::kDualWatch));
    }
    const DocumentState& state() { return app().documents.state; }
    QString title() { return app().windows.mainWindow()->windowTitle(); }
    void expectOneStopMessage(const QString& text) {
        // A failed assertion leaves only this helper, not the calling test, but it keeps the lines
        // below from indexing an empty list.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, text);
        EXPECT_EQ(Messages()[0].caption, "Zelmora");
        EXPECT_EQ(Messages()[0].icon, MessageIcon::Stop);
        EXPECT_EQ(Messages()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(Messages()[0].owner, app().windows.mainWindow());
    }
    // Opens `file` through File/Open.
    void open(const QString& file) {
        // Queued first, because the dialog takes its answer while the command is running.
        seam::queueFileChoice(file);
        DispatchCommand(app(), command::kOpen);
    }
};

TEST_F(FileCommandsTest, NewDocumentIsUntitledNoname) {
    writeProfileText("[Zelmora]\nTemplateFile=t.rdf\nDataDir=" + path("data").toUtf8() + "\n");
    start();
    EXPECT_EQ(state().CurrentFileName, "NONAME.RDF");
    // An untitled document already has a full path, made from the data directory of the profile
    // and the default name.
    EXPECT_EQ(state().CurrentPath, QDir::toNativeSeparators(path("data") + "/NONAME.RDF"));
    EXPECT_FALSE(state().Modified);
    EXPECT_TRUE(state().Untitled);
    EXPECT_EQ(title(), "Zelmora - NONAME.RDF");
    EXPECT_EQ(app().documents.currentDocument, NewDocumentBytes());
}

TEST_F(FileCommandsTest, SaveOfUntitledDocumentAsksForANameAndCancelKeepsModified) {
    start();
    changeSomething();
    EXPECT_FALSE(SaveDocument(app().documents, app().settings,
                              app().windows)); // no file choice queued: the dialog is cancelled
    ASSERT_EQ(seam::shownFileDialogs().size(), 1u);
    const auto& shown = seam::shownFileDialogs()[0];
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.request.title, "Save Radio File");
    EXPECT_EQ(shown.request.filters, QStringList({"Radio Files (*.rdf)", "All files (*.*)"}));
    EXPECT_EQ(shown.request.defaultSuffix, "rdf");
    EXPECT_TRUE(shown.request.confirmOverwrite);
    // Only the panel was changed, so the flag shows that the save took the panel over before it
    // asked for a name, and that cancelling did not undo this.
    EXPECT_TRUE(state().Modified);
    EXPECT_TRUE(state().Untitled);
    EXPECT_EQ(state().CurrentFileName, "NONAME.RDF");
}

TEST_F(FileCommandsTest, SaveAsWritesTheFileAndTakesItsName) {
    start();
    changeSomething();
    const QString file = path("radios/mine.rdf");
    // The directory has to exist, as saving does not create it; a target in a missing directory is
    // an error.
    QDir().mkpath(path("radios"));
    seam::queueFileChoice(file);
    DispatchCommand(app(), command::kSaveAs);

    EXPECT_TRUE(Messages().empty());
    const QByteArray bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 7624);
    // The length is given because the text contains a zero byte. The literal is in two pieces
    // because "\0" directly followed by "3000" would be read as a longer octal escape.
    EXPECT_EQ(bytes.left(8), QByteArray("RDF\0"
                                        "3000",
                                        8));
    // The document in memory must equal the file, so whatever is built for writing is built in the
    // document too and not just in the output.
    EXPECT_EQ(std::memcmp(bytes.constData(), app().documents.currentDocument.data(), 7624), 0);
    // The summaries are built before writing: memory 1 is in use in a new document.
    EXPECT_EQ(bytes[180] & 1, 1);
    EXPECT_EQ(state().CurrentFileName, "mine.rdf");
    EXPECT_EQ(state().CurrentPath, QDir::toNativeSeparators(file));
    EXPECT_FALSE(state().Modified);
    EXPECT_FALSE(state().Untitled);
    EXPECT_EQ(title(), "Zelmora - mine.rdf");
    EXPECT_EQ(state().DataDirectory, QDir::toNativeSeparators(path("radios")));
    // The new data directory goes to the profile during the save, not at the end of the program.
    EXPECT_TRUE(profileText().contains("DataDir=" + QDir::toNativeSeparators(path("radios"))));
}

TEST_F(FileCommandsTest, SaveWritesUnderTheCurrentNameWithoutAskingOrRetitling) {
    const QString file = writeRadioFile("old.rdf");
    start();
    open(file);
    changeSomething();
    // The star comes from the Modified flag, which the panel change alone does not set. The panel
    // is taken over first and the title is then redrawn.
    PanelToDocument(app().documents, app().windows);
    ShowTitle(app().documents, app().windows);
    EXPECT_EQ(title(), "Zelmora - old.rdf*");
    // Opening the file has shown a dialog, so the record is cleared to make the check below speak
    // of the save alone.
    seam::clearShownFileDialogs();
    ASSERT_TRUE(SaveDocument(app().documents, app().settings, app().windows));
    EXPECT_TRUE(seam::shownFileDialogs().empty());
    EXPECT_FALSE(state().Modified);
    EXPECT_EQ(title(), "Zelmora - old.rdf");
    EXPECT_EQ(
        std::memcmp(ReadBytes(file).constData(), app().documents.currentDocument.data(), 7624), 0);
}

// Another program wrote the file after it was opened: Save asks before it replaces that.
TEST_F(FileCommandsTest, SaveOverAFileChangedOnDiskAsksFirst) {
    // With No the save goes to another file and counts as saved, while the shared file keeps the
    // other program's bytes. Only Cancel returns false and leaves Modified set.
    const struct {
        const char* name;
        MessageAnswer answer;
        bool saved;
        bool overwritten;
    } cases[] = {
        {"Overwrite", MessageAnswer::Yes, true, true},
        {"Save As", MessageAnswer::No, true, false},
        {"Cancel", MessageAnswer::Cancel, false, false},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeRadioFile(QStringLiteral("shared-%1.rdf").arg(c.name));
        app().documents.state.Modified = false; // the case before left changes: no prompt
        open(file);
        changeSomething();
        // The other version is a copy of the file with one byte changed, so it has the same size
        // and differs only in content.
        QByteArray theirs = ReadBytes(file);
        theirs[100] = 'X'; // their comment
        {
            // The inner block closes the file, so the bytes are on disk before the save looks at
            // it.
            QFile other(file);
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write(theirs);
        }
        seam::clearShownMessages();
        seam::queueMessageAnswer(c.answer);
        const QString elsewhere = path(QStringLiteral("elsewhere-%1.rdf").arg(c.name));
        // Queued in each case, although only the No answer leads to a file dialog; the check on
        // elsewhere shows that the others wrote nothing there.
        seam::queueFileChoice(elsewhere);
        EXPECT_EQ(SaveDocument(app().documents, app().settings, app().windows), c.saved);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages()[0].text,
                  QStringLiteral("shared-%1.rdf has been changed by another program since it was "
                                 "opened or last saved.\nOverwrite those changes with this "
                                 "document?")
                      .arg(c.name));
        EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNoCancel);
        // Equal bytes mean that the other program's version is still in place.
        EXPECT_EQ(ReadBytes(file) == theirs, !c.overwritten);
        EXPECT_EQ(QFile::exists(elsewhere), c.answer == MessageAnswer::No);
        EXPECT_EQ(state().Modified, !c.saved);
        seam::clearShownFileDialogs();
    }
    // Saved once, the file is this program's again: the next save does not ask.
    const QString file = writeRadioFile("mine.rdf");
    // The Cancel case ended with Modified set, and opening would otherwise ask about those changes
    // first.
    app().documents.state.Modified = false;
    open(file);
    changeSomething();
    ASSERT_TRUE(SaveDocument(app().documents, app().settings, app().windows));
    // This toggles the box back, so the second save has something new to write over the file the
    // first one wrote.
    changeSomething();
    seam::clearShownMessages();
    ASSERT_TRUE(SaveDocument(app().documents, app().settings, app().windows));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FileCommandsTest, FailedSaveAsKeepsNameFlagsAndTheOldFile) {
    const QString file = writeRadioFile("old.rdf");
    const QByteArray oldBytes = ReadBytes(file);
    start();
    open(file);
    changeSomething();
    QDir().mkpath(path("a-directory"));
    // The two targets fail in different ways: the first has no directory to be created in, the
    // second is itself a directory.
    const QString targets[] = {path("missing/dir/new.rdf"), path("a-directory")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        // Cleared in each pass, so that exactly one message belongs to this target.
        ClearMessages();
        seam::queueFileChoice(target);
        EXPECT_FALSE(SaveDocumentAs(app().documents, app().settings, app().windows));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Messages()[0].text.contains(target)) << Messages()[0].text.toStdString();
        EXPECT_EQ(Messages()[0].caption, "Zelmora");
        EXPECT_EQ(Messages()[0].icon, MessageIcon::Stop);
        EXPECT_TRUE(state().Modified);
        EXPECT_FALSE(state().Untitled);
        EXPECT_EQ(state().CurrentPath, QDir::toNativeSeparators(file));
        // There is no star although Modified is set: the failed save leaves the title as it was
        // when the file was opened.
        EXPECT_EQ(title(), "Zelmora - old.rdf");
        // The failure must not touch the file the document came from, which is still its current
        // path.
        EXPECT_EQ(ReadBytes(file), oldBytes);
    }
    EXPECT_TRUE(QFileInfo(path("a-directory")).isDir());
}

TEST_F(FileCommandsTest, SaveIntoAVanishedDirectoryReportsAndKeepsModified) {
    const QString file = writeRadioFile("gone/doc.rdf");
    start();
    open(file);
    changeSomething();
    ASSERT_TRUE(QDir(path("gone")).removeRecursively());
    ClearMessages();
    EXPECT_FALSE(SaveDocument(app().documents, app().settings, app().windows));
    // Exactly one message is expected, so a file that has vanished leads to the error and not to
    // the question about changes by another program.
    expectOneStopMessage("Cannot create file:\n" + QDir::toNativeSeparators(file));
    EXPECT_TRUE(state().Modified);
}

TEST_F(FileCommandsTest, OpenLoadsIntoTheDocumentAndRemembersTheDirectory) {
    RadioDocument stored = NewDocumentBytes();
    // The value is put straight into the image and read back below as the panel's selection, which
    // shows that opening fills the panel as well as the document.
    stored.image()[img::kAutoPowerOff] = 5;
    stored.setDocumentComment("shack rig");
    const QString file = writeRadioFile("rigs/shack.rdf", &stored);
    start();
    open(file);
    ASSERT_EQ(seam::shownFileDialogs().size(), 1u);
    const auto& shown = seam::shownFileDialogs()[0];
    EXPECT_FALSE(shown.save);
    EXPECT_EQ(shown.request.title, "Open Radio File");
    EXPECT_EQ(shown.request.filters, QStringList({"Radio Files (*.rdf)", "All files (*.*)"}));
    EXPECT_TRUE(shown.request.fileMustExist);
    EXPECT_EQ(shown.request.defaultSuffix, "rdf");

    EXPECT_EQ(app().documents.currentDocument, stored);
    EXPECT_EQ(state().CurrentFileName, "shack.rdf");
    EXPECT_FALSE(state().Modified);
    EXPECT_FALSE(state().Untitled);
    EXPECT_EQ(title(), "Zelmora - shack.rdf");
    EXPECT_EQ(app().windows.panel()->selection(panel_id::kAutoPowerOff), 5);
    EXPECT_EQ(app().windows.panel()->text(panel_id::kComment), "shack rig");
    EXPECT_EQ(state().DataDirectory, QDir::toNativeSeparators(path("rigs")));

    // The next dialog starts in that directory.
    open(file);
    // The record now holds both dialogs; the last one belongs to the second opening.
    EXPECT_EQ(seam::shownFileDialogs().back().request.initialDirectory,
              QDir::toNativeSeparators(path("rigs")));
}

TEST_F(FileCommandsTest, FailedOpenLeavesDocumentNameAndFlags) {
    QFile bad(path("bad.rdf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The 200 bytes are far fewer than the 7624 of a radio file and do not start with its "RDF"
    // mark.
    bad.write(QByteArray(200, 'x'));
    bad.close();
    const QString good = writeRadioFile("good.rdf");
    start();
    open(good);
    changeSomething();
    // Taken over before the copy is made, so that the copy includes the panel change. The open
    // command takes the panel over too, and the comparison below would otherwise fail.
    PanelToDocument(app().documents, app().windows);
    const RadioDocument before = app().documents.currentDocument;
    seam::queueMessageAnswer(MessageAnswer::No); // do not save
    open(path("bad.rdf"));
    // The first message is the question about saving, the second the error for the bad file.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].text, "Not a radio data file:\n" + path("bad.rdf"));
    EXPECT_EQ(Messages()[1].icon, MessageIcon::Stop);
    EXPECT_EQ(app().documents.currentDocument, before);
    EXPECT_EQ(state().CurrentFileName, "good.rdf");
    // Answering No does not drop the changes: as the new file could not be loaded, the old
    // document is still there and still unsaved.
    EXPECT_TRUE(state().Modified);
    EXPECT_FALSE(state().Untitled);
}

TEST_F(FileCommandsTest, OpenStopsWhenThePromptIsCancelled) {
    start();
    changeSomething();
    seam::queueMessageAnswer(MessageAnswer::Cancel);
    DispatchCommand(app(), command::kOpen);
    // The question comes before the file dialog, so Cancel means that no dialog is shown at all.
    EXPECT_TRUE(seam::shownFileDialogs().empty());
    EXPECT_TRUE(state().Modified);
}

// The expectedResult tells whether the caller may go on and replace the document. It is separate
// from expectedModified: No lets the caller go on while the flag stays set.
struct PromptCase {
    const char* name;
    MessageAnswer answer;
    bool saveSucceeds;
    bool expectedResult;
    bool expectedModified;
};

TEST_F(FileCommandsTest, SaveChangesPromptAnswers) {
    const PromptCase cases[] = {
        {"yes and saved", MessageAnswer::Yes, true, true, false},
        {"yes and the save fails", MessageAnswer::Yes, false, false, true},
        {"no", MessageAnswer::No, true, true, true},
        {"cancel", MessageAnswer::Cancel, true, false, true},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = path(QString::fromLatin1(c.name));
        const QString file = writeRadioFile(QString::fromLatin1(c.name) + "/doc.rdf");
        start();
        open(file);
        changeSomething();
        // Removing the directory after the file was opened is what makes the save fail.
        if (!c.saveSucceeds)
            QDir(dir).removeRecursively();
        // Read after the removal, so it is meaningful only in the rows where the file is still
        // there; the comparison below is limited to those.
        const QByteArray before = ReadBytes(file);
        ClearMessages();
        seam::queueMessageAnswer(c.answer);
        EXPECT_EQ(ConfirmSaveChanges(app().documents, app().settings, app().windows),
                  c.expectedResult);
        // At least one, because the failing save adds its error after the question.
        ASSERT_GE(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, "doc.rdf has been changed.\nSave file before closing?");
        EXPECT_EQ(Messages()[0].caption, "Zelmora");
        EXPECT_EQ(Messages()[0].icon, MessageIcon::Question);
        EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(state().Modified, c.expectedModified);
        if (c.saveSucceeds) {
            const bool saved = c.answer == MessageAnswer::Yes;
            // The file must differ after Yes and be the same after No and Cancel.
            EXPECT_EQ(ReadBytes(file) != before, saved);
        }
    }
}

TEST_F(FileCommandsTest, NewAfterAFailedSaveInThePromptKeepsTheDocument) {
    const QString file = writeRadioFile("vanishing/doc.rdf");
    start();
    open(file);
    changeSomething();
    QDir(path("vanishing")).removeRecursively();
    seam::queueMessageAnswer(MessageAnswer::Yes);
    // New asks first; as the save chosen there fails, the command has to stop before it replaces
    // the only copy of the changes.
    DispatchCommand(app(), command::kNew);
    EXPECT_EQ(state().CurrentFileName, "doc.rdf");
    EXPECT_TRUE(state().Modified);
    EXPECT_EQ(Messages().back().text, "Cannot create file:\n" + QDir::toNativeSeparators(file));
}

TEST_F(FileCommandsTest, UnchangedDocumentNeedsNoPrompt) {
    start();
    EXPECT_TRUE(ConfirmSaveChanges(app().documents, app().settings, app().windows));
    EXPECT_TRUE(Messages().empty());
}

// The directory is compared with the one in the document state and not with the profile, so a key
// changed from outside is left alone as long as the state has not changed.
TEST_F(FileCommandsTest, SameDataDirectoryIsNotWrittenAgain) {
    const QString file = writeRadioFile("rigs/a.rdf");
    const QString dir = QDir::toNativeSeparators(path("rigs"));
    start();
    open(file);
    // Someone else changes the stored key; opening from the same directory leaves it alone.
    writeProfileText("[Zelmora]\nDataDir=elsewhere\n");
    open(file);
    EXPECT_TRUE(profileText().contains("DataDir=elsewhere"));
    EXPECT_EQ(state().DataDirectory, dir);
}

// The last argument tells whether file names ignore case. It is passed in, so both answers can be
// checked on one platform.
TEST(DataDirectoryNames, CompareWithoutCaseOnlyWhereFileNamesHaveNone) {
    EXPECT_TRUE(SameDirectoryName("C:\\Radio", "c:\\RADIO", true));
    EXPECT_FALSE(SameDirectoryName("/home/a/Radio", "/home/a/radio", false));
    EXPECT_TRUE(SameDirectoryName("/home/a/radio", "/home/a/radio", false));
}

} // namespace
} // namespace zelmora::shell::test
