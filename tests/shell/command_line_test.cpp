// The command line: the debug switch and the file to open at start, under both rule sets.

#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace zelmora::shell::test {
namespace {

struct ParseCase {
    CommandLineRules rules;
    QStringList arguments;
    bool debug;
    const char* fileName;
};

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
        SCOPED_TRACE(c.arguments.join(u'|').toStdString());
        const CommandLine parsed = ParseCommandLine(c.arguments, c.rules);
        EXPECT_EQ(parsed.debug, c.debug);
        EXPECT_EQ(parsed.fileName, QString::fromLatin1(c.fileName));
    }
}

struct NameCase {
    CommandLineRules rules;
    bool caseInsensitive;
    const char* given;
    const char* opened;
};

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
    EXPECT_EQ(CommandLineFilePath("rigs/a", "/home/me", R::Posix, false), "/home/me/rigs/a.rdf");
    EXPECT_EQ(CommandLineFilePath("../x.rdf", "/home/me", R::Posix, false), "/home/x.rdf");
    EXPECT_EQ(CommandLineFilePath("/srv/a.rdf", "/home/me", R::Posix, false), "/srv/a.rdf");
    EXPECT_EQ(CommandLineFilePath("", "/home/me", R::Posix, false), std::nullopt);
}

class CommandLineStartTest : public ShellTest {};

TEST_F(CommandLineStartTest, DebugAndFileInEitherOrder) {
    const QString file = writeRadioFile("rigs/shack.rdf");
    QDir::setCurrent(path(""));
    const QStringList orders[] = {{"--debug", "rigs/shack"}, {"rigs/shack", "/debug"}};
    for (const QStringList& arguments : orders) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        App& a = start(arguments);
        EXPECT_TRUE(a.settings.debug);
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
        const qsizetype exitAt =
            items.indexOf(a.windows.mainWindow()->commandAction(command::kExit));
        ASSERT_GE(exitAt, 3);
        EXPECT_EQ(items[exitAt - 3]->text(), "&1 List Doc");
        EXPECT_EQ(items[exitAt - 2]->text(), "&2 Reference Copy");
        EXPECT_EQ(items[exitAt - 1]->text(), "&3 Reference Compare");
    }
}

TEST_F(CommandLineStartTest, NameWithoutDirectoryOpensAsWrittenInTheCurrentDirectory) {
    const QString file = writeRadioFile("MYRIG");
    QDir::setCurrent(path(""));
    App& a = start({"MYRIG"});
    EXPECT_EQ(a.documents.state.CurrentPath, file);
    EXPECT_FALSE(a.settings.debug);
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
    App& a = startKeepingMessages({"absent/rig"});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Cannot open file:\n" + path("absent/rig.rdf"));
    EXPECT_EQ(Messages()[0].caption, "Zelmora");
    EXPECT_TRUE(a.documents.state.Untitled);
    EXPECT_EQ(a.documents.state.CurrentFileName, "NONAME.RDF");
}

} // namespace
} // namespace zelmora::shell::test
