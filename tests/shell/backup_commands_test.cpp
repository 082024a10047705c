// The automatic backups from the main window: Get data and Send data each leave theirs in the
// backup folder, a folder that cannot be written costs one warning and never the transfer, and
// Radio > Open backup... opens from that folder.

#include "model/backup_files.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "platform/file_dialog.h"
#include "platform/fs_path.h"
#include "platform/message_box.h"
#include "shell/commands.h"
#include "shell/main_panel.h"
#include "tests/shell/radio_command_fixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <system_error>

namespace zelmora::shell::test {
namespace {

namespace seam = platform::testing;
using radio::test::Click;
using radio::test::DialogScript;
using radio::test::Poll;

const QString kReadDialog = QStringLiteral("DlgReadFT3000");
const QString kWriteDialog = QStringLiteral("DlgWriteFT3000");
const QString kWriteDone = QStringLiteral("DlgWriteFT3000Done");

// The template's radio-specific bytes, which the outgoing image takes from the template file.
constexpr std::size_t kTemplateOffsets[] = {0, 1, 776, 777};

class BackupCommandsTest : public RadioCommandTest {
protected:
    // Only names the folder. The open tests create it with mkpath; the transfer tests do not, and
    // leave that to the command under test.
    QString backupFolder() const { return path(QStringLiteral("backups")); }

    // `more` goes between the section header and ComDevice, so it must end in a newline or it
    // would run into that key. The default turns the template off, which makes the outgoing image
    // equal to the document's own bytes.
    void writeProfile(const QString& device, const QString& backups,
                      const QByteArray& more = "UseTemplate=0\n") {
        writeProfileText("[Zelmora]\n" + more + "ComDevice=" + device.toUtf8() +
                         "\nBackupDir=" + backups.toUtf8() + "\n");
    }

    // Get data, the stand-in started by Enter once the read dialog is shown.
    void getData() {
        DialogScript script;
        // Typed from the dialog's handler so that the radio does not begin before the read dialog
        // is up. The handler clicks nothing in the dialog itself.
        script.then(kReadDialog, [&](platform::Dialog&) { standIn().type("\n"); });
        trigger(command::kGetData);
        EXPECT_EQ(script.shown(), std::vector<QString>{kReadDialog});
    }

    // Send data answered with OK; the write-completed dialog, when it comes, finds no message
    // shown yet.
    std::vector<QString> sendData() {
        // Both handlers are registered, but the second dialog need not come. The returned names
        // tell the caller which ones did, in order.
        DialogScript script;
        script.then(kWriteDialog, [](platform::Dialog& d) { Click(d, platform::kIdOk); });
        script.then(kWriteDone, [](platform::Dialog& d) {
            // With ExpectOneWarning after the command, this pins a backup warning to the time
            // after the completed dialog. Messages()[0] is evaluated only when the expectation
            // fails, so there is an element to read.
            EXPECT_TRUE(Messages().empty()) << Messages()[0].text.toStdString();
            Click(d, platform::kIdOk);
        });
        trigger(command::kSendData);
        return script.shown();
    }

    // The files in `folder`, by name.
    static QStringList Files(const QString& folder) {
        // QDir gives an empty list for a folder that does not exist, so a backup folder never
        // created counts as zero files.
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    // The one backup in the folder, of `direction`, loaded.
    static std::optional<RadioDocument> OnlyBackup(const QString& folder,
                                                   BackupDirection direction) {
        const QStringList files = Files(folder);
        EXPECT_EQ(files.size(), 1) << files.join(' ').toStdString();
        // EXPECT_EQ does not leave the function, and ASSERT_EQ cannot be used in one that returns
        // a value, so this return keeps files[0] within range. Callers must check the optional
        // before using it.
        if (files.size() != 1)
            return std::nullopt;
        const auto name = ParseBackupFileName(files[0].toStdString());
        EXPECT_TRUE(name.has_value()) << files[0].toStdString();
        EXPECT_TRUE(
            files[0].endsWith(direction == BackupDirection::Read ? "_read.rdf" : "_write.rdf"))
            << files[0].toStdString();
        // entryList returns bare names, so the folder has to be put back in front.
        return LoadRadioFile(QDir(folder).filePath(files[0]));
    }

    // A backup folder where a file stands in the way; the warning it gives.
    QString blockedFolder() {
        // The path returned lies beneath a regular file, so no directory can be made there. This
        // fails with ENOTDIR whatever rights the user running the tests has, which a
        // write-protected folder would not ensure for root.
        QFile inTheWay(path(QStringLiteral("in-the-way")));
        EXPECT_TRUE(inTheWay.open(QIODevice::WriteOnly));
        return path(QStringLiteral("in-the-way/backups"));
    }
    static QString BlockedWarning(const QString& folder) {
        // The reason is taken from the system's text for the same error code, not spelled out
        // here, so the comparison holds where the wording differs. On Linux the warning ends in
        // "in-the-way/backups: Not a directory."
        const QString reason =
            QString::fromStdString(std::error_code(ENOTDIR, std::generic_category()).message());
        return QStringLiteral("The backup could not be written to ") + folder +
               QStringLiteral(": ") + reason + QLatin1Char('.');
    }
    static void ExpectOneWarning(const QString& text) {
        // Stops this helper before Messages()[0] is read from an empty list. It returns only from
        // the helper; the calling test goes on with its other checks.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, text);
        EXPECT_EQ(Messages()[0].caption, QStringLiteral("Zelmora"));
        EXPECT_EQ(Messages()[0].buttons, platform::MessageButtons::Ok);
    }

    // What the stand-in saved, once it has ended well.
    std::optional<RadioDocument> received() {
        EXPECT_EQ(standInExitCode(), 0) << standIn().standardError();
        return LoadRadioFile(receivedPath());
    }
};

TEST_F(BackupCommandsTest, GetDataKeepsTheImageReadWithItsChannelNames) {
    const RadioDocument radio = RadioContents(61);
    const QString device = startSendingRadio(radio);
    writeProfile(device, backupFolder());
    start();

    getData();

    EXPECT_TRUE(Messages().empty());
    const auto backup = OnlyBackup(backupFolder(), BackupDirection::Read);
    ASSERT_TRUE(backup.has_value());
    EXPECT_EQ(ImageBytes(*backup), ImageBytes(radio));
    // The index counts from zero, so 34 is memory 35.
    EXPECT_EQ(backup->channelName(34), "RPT 2");
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(radio));
}

// The backup is the image as it goes out (with the template's bytes in it), and it is taken
// before the first byte: a write that fails on the line (the radio echoes nothing, and the user
// cancels after the error) leaves it too.
struct WriteBackupCase {
    const char* name;
    bool echo;
    // GoogleTest finds this friend through the argument's type and prints the case by name in its
    // messages, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const WriteBackupCase& c, std::ostream* out) { *out << c.name; }
};

// Adds only the parameter, so the helpers stay shared with the plain TEST_F tests, which have
// none.
class WriteBackupTest : public BackupCommandsTest,
                        public ::testing::WithParamInterface<WriteBackupCase> {};

TEST_P(WriteBackupTest, SendDataKeepsTheOutgoingImage) {
    const bool echo = GetParam().echo;
    const QString device = startReceivingRadio(echo ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"--no-echo"});
    const RadioDocument document = RadioContents(62);
    RadioDocument templateDocument = RadioContents(63);
    // Starts as the document's image and takes over just the four template bytes below. Any other
    // byte of the template in the backup would make the comparison fail.
    QByteArray outgoing = ImageBytes(document);
    for (const std::size_t offset : kTemplateOffsets) {
        // Gives each offset a value of its own: 0 and 1 become 0xA0 and 0xA1, while 776 and 777,
        // with remainders 8 and 9, become 0xA8 and 0xA9. A byte put at the wrong one of these
        // places therefore shows.
        templateDocument.image()[offset] = static_cast<std::uint8_t>(0xA0 + offset % 16);
        // If the two images agreed here, the test could not tell whether the template had been
        // applied.
        ASSERT_NE(document.image()[offset], templateDocument.image()[offset]);
        outgoing[static_cast<qsizetype>(offset)] =
            static_cast<char>(templateDocument.image()[offset]);
    }
    const QString templateFile = writeRadioFile(QStringLiteral("template.rdf"), &templateDocument);
    // These lines replace the default argument, so the profile holds a single UseTemplate key,
    // here switched on.
    writeProfile(device, backupFolder(),
                 "UseTemplate=1\nTemplateFile=" + templateFile.toUtf8() + "\n");
    start({writeRadioFile(QStringLiteral("mine.rdf"), &document)});

    if (echo) {
        EXPECT_EQ(sendData(), (std::vector<QString>{kWriteDialog, kWriteDone}));
        EXPECT_TRUE(Messages().empty());
    } else {
        // Declared outside the handler because the handler returns while the dialog is still
        // running, and the poll has to live on until the error arrives.
        std::unique_ptr<Poll> afterError;
        // Stays at -1 if the poll never gets as far as counting, which the check for 1 below then
        // reports.
        qsizetype backupsMeanwhile = -1;
        DialogScript script;
        script.then(kWriteDialog, [&](platform::Dialog& d) {
            Click(d, platform::kIdOk);
            afterError = std::make_unique<Poll>([&] {
                // Returning false asks for another try later; true ends the poll once a message
                // has been seen.
                if (Messages().empty())
                    return false;
                // Counted before Cancel is clicked, so a backup written only when the dialog
                // closes would not be included.
                backupsMeanwhile = Files(backupFolder()).size();
                Click(d, platform::kIdCancel);
                return true;
            });
        });
        trigger(command::kSendData);
        // The completed dialog must be missing from the list, since the write was broken off.
        EXPECT_EQ(script.shown(), std::vector<QString>{kWriteDialog});
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, QStringLiteral("Send data error"));
        EXPECT_EQ(backupsMeanwhile, 1) << "no backup while the write dialog was still open";
    }

    const auto backup = OnlyBackup(backupFolder(), BackupDirection::Write);
    ASSERT_TRUE(backup.has_value());
    EXPECT_EQ(ImageBytes(*backup), outgoing);
    // The template's bytes belong only in what is sent and kept as a backup; the open document
    // must still hold its own.
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(document));
    // Only the completed write has a whole image on the radio's side to compare. It must match the
    // backup byte for byte.
    if (echo) {
        const auto radio = received();
        ASSERT_TRUE(radio.has_value());
        EXPECT_EQ(ImageBytes(*radio), outgoing);
    }
}

// The last argument names the tests after the cases, as in
// Writes/WriteBackupTest.SendDataKeepsTheOutgoingImage/Completed. GoogleTest requires such names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Writes, WriteBackupTest,
                         ::testing::Values(WriteBackupCase{"Completed", true},
                                           WriteBackupCase{"FailedOnTheLine", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupCommandsTest, ABlockedFolderWarnsOnceAndTheReadStillReplacesTheDocument) {
    const RadioDocument radio = RadioContents(64);
    const QString device = startSendingRadio(radio);
    const QString folder = blockedFolder();
    writeProfile(device, folder);
    start();

    getData();

    ExpectOneWarning(BlockedWarning(folder));
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(radio));
    // The data read has not been saved to a file of the user's, so the document counts as changed.
    EXPECT_TRUE(app().documents.state.Modified);
}

TEST_F(BackupCommandsTest, ABlockedFolderWarnsOnceAfterTheWriteAndTheRadioGetsTheImage) {
    const QString device = startReceivingRadio();
    const RadioDocument document = RadioContents(65);
    const QString folder = blockedFolder();
    writeProfile(device, folder);
    start({writeRadioFile(QStringLiteral("mine.rdf"), &document)});

    // Both dialogs in the list mean that the write ran to its end in spite of the blocked folder.
    EXPECT_EQ(sendData(), (std::vector<QString>{kWriteDialog, kWriteDone}));

    ExpectOneWarning(BlockedWarning(folder));
    const auto radio = received();
    ASSERT_TRUE(radio.has_value());
    // The profile leaves the template off, so the radio must hold the document's bytes with
    // nothing replaced.
    EXPECT_EQ(ImageBytes(*radio), ImageBytes(document));
}

// Open backup is File > Open in the backup folder: the one the profile names, else the default.
struct OpenBackupCase {
    const char* name;
    bool inProfile;
    friend void PrintTo(const OpenBackupCase& c, std::ostream* out) { *out << c.name; }
};

class OpenBackupTest : public BackupCommandsTest,
                       public ::testing::WithParamInterface<OpenBackupCase> {};

TEST_P(OpenBackupTest, OpensTheChosenBackupAsOpenDoes) {
    // The default is worked out here from Qt's location for shared user data, so the test notices
    // if the program looks elsewhere when the profile has no BackupDir.
    const QString folder =
        GetParam().inProfile
            ? backupFolder()
            : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/zelmora/backups");
    writeProfileText(GetParam().inProfile
                         ? "[Zelmora]\nUseTemplate=0\nBackupDir=" + folder.toUtf8() + "\n"
                         : "[Zelmora]\nUseTemplate=0\n");
    const RadioDocument kept = RadioContents(66);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/2026-12-31_142501_read.rdf");
    // The file is prepared through a sink of the test's own, before the program is started.
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(sink, kept, platform::ToFsPath(file)));
    start();

    // The answer must be queued before the command runs, because the dialog is opened and answered
    // within trigger().
    seam::queueFileChoice(file);
    trigger(command::kOpenBackup);

    ASSERT_EQ(seam::shownFileDialogs().size(), 1u);
    const auto& shown = seam::shownFileDialogs()[0];
    EXPECT_FALSE(shown.save);
    EXPECT_EQ(shown.request.title, QStringLiteral("Open Radio File"));
    // The queued file is a full path and would open from any starting folder, so the request is
    // where the choice of folder shows.
    EXPECT_EQ(shown.request.initialDirectory, folder);
    EXPECT_TRUE(shown.request.fileMustExist);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ImageBytes(app().documents.currentDocument), ImageBytes(kept));
    // The path is kept with the platform's separators; this makes a difference on Windows, where
    // Qt's own paths use forward slashes.
    EXPECT_EQ(app().documents.state.CurrentPath, QDir::toNativeSeparators(file));
    EXPECT_FALSE(app().documents.state.Modified);
    EXPECT_FALSE(app().documents.state.Untitled);
    EXPECT_EQ(windowTitle(), QStringLiteral("Zelmora - 2026-12-31_142501_read.rdf"));
}

INSTANTIATE_TEST_SUITE_P(Folders, OpenBackupTest,
                         ::testing::Values(OpenBackupCase{"FromTheProfile", true},
                                           OpenBackupCase{"TheDefault", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Save on an opened backup asks for a name, as Save As does, so the changes never replace the
// image kept (which pruning may delete one day); a file of the user's own in the folder is saved
// where it is.
struct SaveOpenedCase {
    const char* name;
    const char* fileName; // in the backup folder
    bool asksForAName;
    friend void PrintTo(const SaveOpenedCase& c, std::ostream* out) { *out << c.name; }
};

class SaveOpenedBackupTest : public BackupCommandsTest,
                             public ::testing::WithParamInterface<SaveOpenedCase> {};

TEST_P(SaveOpenedBackupTest, KeepsTheBackupAsItWas) {
    const SaveOpenedCase& c = GetParam();
    writeProfileText("[Zelmora]\nUseTemplate=0\nBackupDir=" + backupFolder().toUtf8() + "\n");
    const RadioDocument kept = RadioContents(66);
    ASSERT_TRUE(QDir().mkpath(backupFolder()));
    const QString file = QDir(backupFolder()).filePath(QString::fromLatin1(c.fileName));
    CollectingMessageSink sink;
    ASSERT_TRUE(WriteRadioDataFile(sink, kept, platform::ToFsPath(file)));
    start();
    seam::queueFileChoice(file);
    trigger(command::kOpenBackup);
    const int shown = app().windows.panel()->selection(panel_id::kAutoPowerOff);
    // Picks a value other than the one shown, 4 when it is 3 and otherwise 3, so the document is
    // sure to change. Choosing the same value again would leave nothing for Save to prove.
    app().windows.panel()->userChoose(panel_id::kAutoPowerOff, shown == 3 ? 4 : 3);

    const QString mine = path(QStringLiteral("mine.rdf"));
    // Queued in both cases. Where Save should not ask, the answer stays unused and the count of
    // dialogs below remains 1, for the opening alone.
    seam::queueFileChoice(mine);
    trigger(command::kSave);

    ASSERT_EQ(seam::shownFileDialogs().size(), c.asksForAName ? 2u : 1u);
    // Loads the file the change should have reached: the newly named one for a backup, the opened
    // one for the user's own.
    const auto changed = LoadRadioFile(c.asksForAName ? mine : file);
    ASSERT_TRUE(changed.has_value());
    EXPECT_NE(ImageBytes(*changed), ImageBytes(kept));
    if (c.asksForAName) {
        EXPECT_TRUE(seam::shownFileDialogs()[1].save);
        // Read again from disk, since the open document now holds the changed image and says
        // nothing about the backup.
        const auto backup = LoadRadioFile(file);
        ASSERT_TRUE(backup.has_value());
        EXPECT_EQ(ImageBytes(*backup), ImageBytes(kept));
        EXPECT_EQ(windowTitle(), QStringLiteral("Zelmora - mine.rdf"));
    }
    EXPECT_FALSE(app().documents.state.Modified);
}

// Both files lie in the backup folder and differ in the form of their names, so the folder alone
// must not decide whether Save asks.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveOpenedBackupTest,
    ::testing::Values(SaveOpenedCase{"ABackup", "2026-12-31_142501_read.rdf", true},
                      SaveOpenedCase{"AFileOfTheUsersOwn", "mine-in-backups.rdf", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelmora::shell::test
