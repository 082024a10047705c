// The command line: the debug switch and the file to open at start, under both rule sets.

#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

namespace zelmora::shell::test {
namespace {

// Checks how start arguments become settings and an opened file, going from plain functions to the
// whole program. The first tables feed argument lists and names straight to the parser and the
// name functions, with the rule set passed in, so both rule sets are tested on either platform.
// One test runs the built executable as a child process and reads its exit code and output. The
// last group starts the application inside the test and looks at the document state, the menu and
// the reported messages.
struct ParseCase {
    CommandLineRules rules;
    QStringList arguments;
    bool debug;
    const char* fileName;
};

// Under the Windows rules the switch is looked for inside words and a "/" ends a name, so
// "rig/debug" gives both debug and the name "rig". Under the Posix rules only a whole argument
// counts, so "/debugx" is a file name. In both, the first name found wins and later ones are
// dropped.
TEST(CommandLineParsing, SwitchAndFileNameUnderBothRuleSets) {
    using R = CommandLineRules;
    const ParseCase cases[] = {
        {R::Windows, {}, false, ""},
        {R::Windows, {"/debug"}, true, ""},
        {R::Windows, {"/debug", "C:\\RADIO\\MYRIG"}, true, "C:\\RADIO\\MYRIG"},
        {R::Windows, {"MYRIG", "/debug"}, true, "MYRIG"},
        {R::Windows, {"/x/debug"}, true, ""},     // inside a word still counts
        {R::Windows, {"rig/debug"}, true, "rig"}, // and "/" ends the name
        {R::Windows, {"/DEBUG", "a.rdf"}, false, "a.rdf"},
        {R::Windows, {"/q", "first", "second"}, false, "first"},
        {R::Windows, {"\tname"}, false, ""}, // a tab ends the scan with no name
        {R::Posix, {}, false, ""},
        {R::Posix, {"/debug"}, true, ""},
        {R::Posix, {"--debug", "/home/me/rig.rdf"}, true, "/home/me/rig.rdf"},
        {R::Posix, {"my rigs/shack", "--debug"}, true, "my rigs/shack"},
        {R::Posix, {"/debugx"}, false, "/debugx"},
        {R::Posix, {"", "a", "b"}, false, "a"},
    };
    for (const ParseCase& c : cases) {
        // The joined arguments name the failing row; the bar keeps an argument with a space, such
        // as "my rigs/shack", apart from its neighbours.
        SCOPED_TRACE(c.arguments.join(u'|').toStdString());
        const CommandLine parsed = ParseCommandLine(c.arguments, c.rules);
        EXPECT_EQ(parsed.debug, c.debug);
        // QString compares a null and an empty string as equal, so a name the parser never set
        // matches the "" of the table.
        EXPECT_EQ(parsed.fileName, QString::fromLatin1(c.fileName));
    }
}

// An empty unknownOption means that none was found. When there are several, the first is expected:
// "-x" and "--y" give "-x".
struct OptionCase {
    CommandLineRules rules;
    QStringList arguments;
    bool help;
    bool version;
    const char* unknownOption;
    bool debug;
    const char* fileName;
};

// Options are whole arguments; after "--" the next one is the file whatever it looks like.
TEST(CommandLineParsing, HelpVersionUnknownOptionsAndTheEndOfOptions) {
    using R = CommandLineRules;
    // The rule sets differ in what becomes of an option's text. Posix takes "--help" out of the
    // names, while Windows sets the help flag and still keeps "--help" as the file name. Windows
    // also takes "-rig" as a plain name, where Posix would report an unknown option. A single "-"
    // is a name, not an option.
    const OptionCase cases[] = {
        {R::Posix, {"--help"}, true, false, "", false, ""},
        {R::Posix, {"rig.rdf", "-h"}, true, false, "", false, "rig.rdf"},
        {R::Posix, {"--version", "--debug"}, false, true, "", true, ""},
        {R::Posix, {"--", "--help"}, false, false, "", false, "--help"},
        {R::Posix, {"--debug", "--", "--debug"}, false, false, "", true, "--debug"},
        {R::Posix, {"--verbose", "rig"}, false, false, "--verbose", false, "rig"},
        {R::Posix, {"-x", "--y"}, false, false, "-x", false, ""},
        {R::Posix, {"-"}, false, false, "", false, "-"},
        {R::Windows, {"--help"}, true, false, "", false, "--help"},
        {R::Windows, {"/debug", "--version"}, false, true, "", true, "--version"},
        {R::Windows, {"-rig"}, false, false, "", false, "-rig"},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(u'|').toStdString());
        const CommandLine parsed = ParseCommandLine(c.arguments, c.rules);
        EXPECT_EQ(parsed.help, c.help);
        EXPECT_EQ(parsed.version, c.version);
        EXPECT_EQ(parsed.unknownOption, QString::fromLatin1(c.unknownOption));
        EXPECT_EQ(parsed.debug, c.debug);
        EXPECT_EQ(parsed.fileName, QString::fromLatin1(c.fileName));
    }
}

// The real program answers --help and --version and refuses an unknown option before it needs
// a display (the platform given does not exist) or reads its profile.
TEST(CommandLineAnswers, PrintedWithoutAWindow) {
    // The out and err texts are the expected beginnings of the two streams, so the program may
    // print more after them, as in the usage line that follows the unknown option.
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: zelmora [--debug] [FILE.rdf]\n", ""},
        {{"rig.rdf", "-h"}, 0, "Usage: zelmora [--debug] [FILE.rdf]\n", ""},
        {{"--version"}, 0, "zelmora 1.00\n", ""},
        {{"--colour"}, 2, "", "zelmora: unknown option '--colour'\nUsage: zelmora"},
    };
    QTemporaryDir dir;
    // The file is not created here, so finding it after the runs would mean that one of them wrote
    // a profile.
    const QString profile = dir.filePath("zelmora.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess process;
        // The child gets the whole environment of the test with two variables replaced, so that
        // whatever it needs to load its libraries is still there.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZELMORA_PROFILE", profile);
        // Qt aborts when it cannot load the named platform, so a run that went on to create its
        // GUI would fail the exit checks below.
        environment.insert("QT_QPA_PLATFORM", "zelmora-no-such-platform");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ZELMORA_GUI_PATH), c.arguments);
        // This is also false when the program could not be started at all, and the exit code and
        // output would then mean nothing.
        ASSERT_TRUE(process.waitForFinished(10000));
        // Checked before the exit code, because QProcess gives a meaningful code only after a
        // normal exit.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode);
        const std::string out = process.readAllStandardOutput().toStdString();
        const std::string err = process.readAllStandardError().toStdString();
        EXPECT_EQ(out.substr(0, std::strlen(c.out)), c.out);
        EXPECT_EQ(err.substr(0, std::strlen(c.err)), c.err);
    }
    // Checked once after the loop, as the runs share the one profile path.
    EXPECT_FALSE(QFile::exists(profile));
}

struct NameCase {
    CommandLineRules rules;
    bool caseInsensitive;
    const char* given;
    const char* opened;
};

// The extension is added only to a name that has a directory and no extension of its own. The dot
// must be in the last part: "rig.v2\mine" still gets ".RDF", while "mine.bak" stays as it is. With
// caseInsensitive set the result is in capitals, the added extension included, even under the
// Posix rules.
TEST(CommandLineParsing, ExtensionAndCaseOfTheName) {
    using R = CommandLineRules;
    const NameCase cases[] = {
        {R::Windows, true, "C:\\RADIO\\MYRIG", "C:\\RADIO\\MYRIG.RDF"},
        {R::Windows, true, "MYRIG", "MYRIG"},
        {R::Windows, true, "c:\\radio\\rig.v2\\mine", "C:\\RADIO\\RIG.V2\\MINE.RDF"},
        {R::Windows, true, "c:\\radio.d\\mine.bak", "C:\\RADIO.D\\MINE.BAK"},
        {R::Posix, false, "rigs/Shack", "rigs/Shack.rdf"},
        {R::Posix, false, "Shack", "Shack"},
        {R::Posix, false, "/home/me/Shack.RDF", "/home/me/Shack.RDF"},
        {R::Posix, false, "/home/me.d/Shack", "/home/me.d/Shack.rdf"},
        {R::Posix, true, "rigs/Shack", "RIGS/SHACK.RDF"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(CommandLineFileName(QString::fromLatin1(c.given), c.rules, c.caseInsensitive),
                  QString::fromLatin1(c.opened));
    }
}

TEST(CommandLineParsing, FullPathOfRelativeAndAbsoluteNames) {
    using R = CommandLineRules;
    // The name gets its extension and is then joined to the directory given as the second
    // argument.
    EXPECT_EQ(CommandLineFilePath("rigs/a", "/home/me", R::Posix, false), "/home/me/rigs/a.rdf");
    // The ".." is resolved in the result, so the path can be compared with others as text.
    EXPECT_EQ(CommandLineFilePath("../x.rdf", "/home/me", R::Posix, false), "/home/x.rdf");
    EXPECT_EQ(CommandLineFilePath("/srv/a.rdf", "/home/me", R::Posix, false), "/srv/a.rdf");
    // No name gives no path at all, rather than the directory itself.
    EXPECT_EQ(CommandLineFilePath("", "/home/me", R::Posix, false), std::nullopt);
}

class CommandLineStartTest : public ShellTest {};

TEST_F(CommandLineStartTest, DebugAndFileInEitherOrder) {
    const QString file = writeRadioFile("rigs/shack.rdf");
    // The arguments hold a relative name, so the current directory has to be set before the start.
    QDir::setCurrent(path(""));
    const QStringList orders[] = {{"--debug", "rigs/shack"}, {"rigs/shack", "/debug"}};
    for (const QStringList& arguments : orders) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        App& a = start(arguments);
        EXPECT_TRUE(a.settings.debug);
        // The argument was "rigs/shack"; the path includes the extension added to a name with a
        // directory.
        EXPECT_EQ(a.documents.state.CurrentPath, file);
        EXPECT_EQ(a.documents.state.CurrentFileName, "shack.rdf");
        EXPECT_FALSE(a.documents.state.Untitled);
        EXPECT_EQ(a.windows.mainWindow()->windowTitle(), "Zelmora - shack.rdf");
        EXPECT_EQ(a.documents.state.DataDirectory, path("rigs"));
        // The three items stand just before Exit, in their order.
        auto* fileMenu =
            qobject_cast<QMenu*>(a.windows.mainWindow()->commandAction(command::kExit)->parent());
        ASSERT_NE(fileMenu, nullptr);
        const QList<QAction*> items = fileMenu->actions();
        // indexOf gives -1 when Exit is not in the list. The assertion below stops that case and
        // also keeps the indexes down to exitAt - 3 in range.
        const qsizetype exitAt =
            items.indexOf(a.windows.mainWindow()->commandAction(command::kExit));
        ASSERT_GE(exitAt, 3);
        EXPECT_EQ(items[exitAt - 3]->text(), "&1 List Doc");
        EXPECT_EQ(items[exitAt - 2]->text(), "&2 Reference Copy");
        EXPECT_EQ(items[exitAt - 1]->text(), "&3 Reference Compare");
    }
}

TEST_F(CommandLineStartTest, NameWithoutDirectoryOpensAsWrittenInTheCurrentDirectory) {
    // The file has no extension on disk, so the test would fail if ".rdf" were added to the bare
    // name.
    const QString file = writeRadioFile("MYRIG");
    QDir::setCurrent(path(""));
    App& a = start({"MYRIG"});
    EXPECT_EQ(a.documents.state.CurrentPath, file);
    EXPECT_FALSE(a.settings.debug);
    // Without the debug switch the diagnostic items have no action in the main window.
    EXPECT_EQ(a.windows.mainWindow()->commandAction(command::kListDocument), nullptr);
}

TEST_F(CommandLineStartTest, DebugAloneOpensNoFile) {
    App& a = start({"/debug"});
    EXPECT_TRUE(a.settings.debug);
    EXPECT_TRUE(a.documents.state.Untitled);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CommandLineStartTest, MissingFileIsReportedAndTheNewDocumentStays) {
    QDir::setCurrent(path(""));
    writeProfileText("[Zelmora]\nTemplateFile=t.rdf\n");
    // The message comes up during the start itself, so it has to be still there when the start
    // returns.
    App& a = startKeepingMessages({"absent/rig"});
    ASSERT_EQ(Messages().size(), 1u);
    // The message shows the full path that was tried, with the added extension, not the argument
    // as typed.
    EXPECT_EQ(Messages()[0].text, "Cannot open file:\n" + path("absent/rig.rdf"));
    EXPECT_EQ(Messages()[0].caption, "Zelmora");
    EXPECT_TRUE(a.documents.state.Untitled);
    EXPECT_EQ(a.documents.state.CurrentFileName, "NONAME.RDF");
}

} // namespace
} // namespace zelmora::shell::test
