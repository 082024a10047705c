/*
 * Turns the program's arguments into a CommandLine and its file name into a full path.
 * ParseCommandLine keeps the name as written; CommandLineFilePath later passes it through
 * CommandLineFileName for the suffix and case, then makes it absolute. Both steps must be given
 * the same rules, since these decide how words are split and which separator counts.
 */
#include "shell/command_line.h"

#include <QDir>

namespace zelmora::shell {
namespace {

bool IsSpaceOrControl(QChar c) {
    return c == u' ' || c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// The file name word of a Windows command line: switches and the spaces around them skipped.
QString WindowsFileWord(const QString& text) {
    // Each round skips blanks and then one switch, until a word starts with something other than
    // "/". For "/debug C:\A.RDF" the switch ends at index 6, the blank moves i to 7, and the rest
    // is returned. A "/" also ends the name, so "A.RDF/debug" yields "A.RDF" while the caller
    // still finds the debug switch.
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (;;) {
        while (i < n && text[i] == u' ')
            ++i;
        if (i >= n)
            return {};
        if (text[i] != u'/')
            break;
        while (i < n && !IsSpaceOrControl(text[i]))
            ++i;
    }
    qsizetype end = i;
    while (end < n && !IsSpaceOrControl(text[end]) && text[end] != u'/')
        ++end;
    return text.mid(i, end - i);
}

bool AsksForHelp(const QString& argument) {
    return argument == QStringLiteral("--help") || argument == QStringLiteral("-h");
}

bool AsksForVersion(const QString& argument) {
    return argument == QStringLiteral("--version");
}

} // namespace

QString CommandLineUsage() {
    return QStringLiteral(
        "Usage: zelmora [--debug] [FILE.rdf]\n"
        "       zelmora --help | --version\n"
        "Programs a two-band mobile radio over its clone cable: reads its memory, edits it, keeps\n"
        "it in radio data files (.rdf) and writes it back. A second start hands FILE to the\n"
        "program already running.\n"
        "  FILE.rdf         open this radio data file at start (a name with a folder whose last\n"
        "                   part has no dot gets .rdf)\n"
        "  --debug, /debug  add the diagnostic commands to the File menu\n"
        "  --help, -h       print this text and end\n"
        "  --version        print the version and end\n"
        "  --               the argument after it is FILE, even one that begins with a dash\n");
}

CommandLine ParseCommandLine(const QStringList& arguments, CommandLineRules rules) {
    CommandLine result;
    for (const QString& argument : arguments) {
        // Help and version are gathered in a pass of their own that stops at "--", so "-- --help"
        // names a file called "--help" instead of asking for help.
        if (rules == CommandLineRules::Posix && argument == QStringLiteral("--"))
            break;
        result.help = result.help || AsksForHelp(argument);
        result.version = result.version || AsksForVersion(argument);
    }
    if (rules == CommandLineRules::Windows) {
        // Joining with blanks loses the argument boundaries: a single argument "My List.rdf" gives
        // the file name "My".
        const QString text = arguments.join(u' ');
        result.debug = text.contains(QStringLiteral("/debug"));
        result.fileName = WindowsFileWord(text);
        return result;
    }
    bool haveFile = false;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == QStringLiteral("/debug") ||
                                     argument == QStringLiteral("--debug"))) {
            result.debug = true;
        } else if (!optionsEnded && (AsksForHelp(argument) || AsksForVersion(argument))) {
            // Already noted by the first pass; skipped here so that it is not taken for an unknown
            // option.
            continue;
        } else if (!optionsEnded && argument.startsWith(u'-') && argument != QStringLiteral("-")) {
            if (result.unknownOption.isEmpty())
                result.unknownOption = argument;
        } else if (!haveFile && !argument.isEmpty()) {
            result.fileName = argument;
            haveFile = true;
        }
    }
    return result;
}

QString CommandLineFileName(const QString& fileName, CommandLineRules rules, bool caseInsensitive) {
    QString name = fileName;
    const bool windows = rules == CommandLineRules::Windows;
    const qsizetype lastSeparator = name.lastIndexOf(windows ? u'\\' : u'/');
    // Looks for a dot in the last part alone, so "/my.data/list" becomes "/my.data/list.rdf". A
    // bare "list" has no separator and stays as it is.
    if (lastSeparator >= 0 && !name.mid(lastSeparator + 1).contains(u'.'))
        name += QStringLiteral(".rdf");
    // Runs after the suffix is added, so that ".rdf" is upper-cased too.
    if (windows || caseInsensitive)
        name = name.toUpper();
    return name;
}

std::optional<QString> CommandLineFilePath(const QString& fileName, const QString& currentDirectory,
                                           CommandLineRules rules, bool caseInsensitive) {
    QString name = CommandLineFileName(fileName, rules, caseInsensitive);
    if (name.isEmpty())
        return std::nullopt;
    if (rules == CommandLineRules::Windows) {
        // QDir works with "/", so the separators are turned round for the path work and back again
        // for the result.
        name.replace(u'\\', u'/');
        return QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(name)).replace(u'/', u'\\');
    }
    // With "/home/u" as current directory, "../x/list" first becomes "../x/list.rdf" and then
    // "/home/x/list.rdf". Upper-casing touches the name but not the directory put before it.
    return QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(name));
}

} // namespace zelmora::shell
