#include "shell/command_line.h"

#include <QDir>

namespace zelmora::shell {
namespace {

bool IsSpaceOrControl(QChar c) {
    return c == u' ' || c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// The file name word of a Windows command line: switches and the spaces around them skipped.
QString WindowsFileWord(const QString& text) {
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

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, CommandLineRules rules) {
    CommandLine result;
    if (rules == CommandLineRules::Windows) {
        const QString text = arguments.join(u' ');
        result.debug = text.contains(QStringLiteral("/debug"));
        result.fileName = WindowsFileWord(text);
        return result;
    }
    bool haveFile = false;
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("/debug") || argument == QStringLiteral("--debug")) {
            result.debug = true;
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
    if (lastSeparator >= 0 && !name.mid(lastSeparator + 1).contains(u'.'))
        name += QStringLiteral(".rdf");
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
        name.replace(u'\\', u'/');
        return QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(name)).replace(u'/', u'\\');
    }
    return QDir::cleanPath(QDir(currentDirectory).absoluteFilePath(name));
}

} // namespace zelmora::shell
