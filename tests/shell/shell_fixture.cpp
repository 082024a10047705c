/*
 * Gives each test a started program that works on files in a temporary directory and never waits
 * for a user. SetUp points the profile variable there and puts message, file and print dialogs
 * under script before a program exists; a test then writes its profile and files and calls a start
 * method. TearDown undoes this in turn: it ends the program, closes help, lets pending events run,
 * and restores the current directory and the environment.
 */
#include "tests/shell/shell_fixture.h"

#include "model/new_document.h"
#include "model/rdf_file.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/fs_path.h"
#include "platform/help.h"
#include "platform/print_dialog.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zelmora::shell::test {

void ShellTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    previousCurrentDir_ = QDir::currentPath();
    qputenv("ZELMORA_PROFILE", QFile::encodeName(profilePath()));
    platform::testing::scriptMessages(true);
    platform::testing::clearShownMessages();
    // From here on file dialogs take queued choices (none queued: Cancel).
    platform::testing::queueFileChoice(std::nullopt);
    // And print dialogs too (none queued: cancelled).
    platform::testing::scriptPrintDialogs(true);
    platform::testing::clearShownFileDialogs();
    platform::testing::setDialogShownHook({});
}

void ShellTest::TearDown() {
    // Cleared before the program ends, since a hook may refer to locals of the test body, which
    // are gone by now.
    platform::testing::setDialogShownHook({});
    // A test may never have started the program, and TearDown runs for it all the same.
    if (app_)
        EndApplication(*app_);
    app_.reset();
    platform::closeHelp();
    ProcessEvents();
    platform::testing::clearShownMessages();
    platform::testing::clearShownFileDialogs();
    QDir::setCurrent(previousCurrentDir_);
    qunsetenv("ZELMORA_PROFILE");
}

App& ShellTest::startKeepingMessages(const QStringList& arguments) {
    app_ = StartApplication(arguments);
    return *app_;
}

App& ShellTest::start(const QStringList& arguments) {
    // A profile the test wrote beforehand is kept; only a missing one gets the default text.
    if (!QFile::exists(profilePath()))
        writeProfileText("[Zelmora]\nTemplateFile=template.rdf\n");
    startKeepingMessages(arguments);
    ClearMessages();
    return *app_;
}

void ShellTest::writeProfileText(const QByteArray& text) {
    QFile file(profilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QString ShellTest::profileText() const {
    return QString::fromUtf8(ReadBytes(profilePath()));
}

RadioDocument ShellTest::NewDocumentBytes() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

QString ShellTest::writeRadioFile(const QString& name, const RadioDocument* document) {
    const RadioDocument fresh = NewDocumentBytes();
    const QString full = path(name);
    // The name may hold folders, as in "backups/x.rdf", so they are made first.
    QDir().mkpath(QFileInfo(full).absolutePath());
    CollectingMessageSink sink;
    EXPECT_TRUE(WriteRadioDataFile(sink, document ? *document : fresh, platform::ToFsPath(full)));
    return full;
}

QByteArray ShellTest::ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as a file without content.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::vector<platform::testing::ShownMessage> ShellTest::Messages() {
    return platform::testing::shownMessages();
}

void ShellTest::ClearMessages() {
    platform::testing::clearShownMessages();
}

void ShellTest::ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace zelmora::shell::test
