#pragma once
// The program's command line: the debug switch and the radio data file to open at start.
//
// Windows rules (the command line as one text): "/debug" anywhere, even inside a word, sets the
// switch; words that begin with "/" are switches; the first other word names the file and ends
// at a space, a control character or "/". A name with a backslash whose last part has no "."
// gets ".rdf"; the name is upper-cased.
//
// Elsewhere: "/debug" or "--debug" as whole arguments set the switch, and the first other
// argument names the file, whole (so absolute paths and names with blanks work); "--" makes the
// argument after it the file, even one that begins with a dash. A name with a
// directory part whose last component has no "." gets ".rdf"; the name keeps its case where file
// names are case-sensitive.
//
// Under both: "--help" (or "-h") and "--version" as whole arguments ask the program to print its
// usage or version and end, before it opens any window; elsewhere another argument that begins
// with a dash is an unknown option, refused the same way, never opened as a file.

#include "shell/file_name_rules.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zelmora::shell {

enum class CommandLineRules { Windows, Posix };

#ifdef Q_OS_WIN
inline constexpr CommandLineRules kNativeCommandLineRules = CommandLineRules::Windows;
#else
inline constexpr CommandLineRules kNativeCommandLineRules = CommandLineRules::Posix;
#endif

struct CommandLine {
    bool debug = false;
    QString fileName; // as written (without the ".rdf" the opening may add); empty for none
    bool help = false;
    bool version = false;
    QString unknownOption; // the first one given; empty for none
};

// What `zelmora --help` prints.
QString CommandLineUsage();

// `arguments` without the program's own name.
CommandLine ParseCommandLine(const QStringList& arguments,
                             CommandLineRules rules = kNativeCommandLineRules);

// The name with the ".rdf" it may get and the case it is opened with.
QString CommandLineFileName(const QString& fileName,
                            CommandLineRules rules = kNativeCommandLineRules,
                            bool caseInsensitive = kFileNamesCaseInsensitive);

// The full path to open for a name from the command line (CommandLineFileName made absolute,
// relative names taken from `currentDirectory`); nothing when the name is empty.
std::optional<QString> CommandLineFilePath(const QString& fileName, const QString& currentDirectory,
                                           CommandLineRules rules = kNativeCommandLineRules,
                                           bool caseInsensitive = kFileNamesCaseInsensitive);

} // namespace zelmora::shell
