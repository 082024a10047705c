#pragma once
// The program's settings: section [Zelmora] of an INI file in the user's configuration folder,
// or of the file that the environment variable ZELMORA_PROFILE names.
//
// The file is plain text (UTF-8; a file that is not UTF-8 is read as Windows-1252) that a user
// may edit: "[Section]" lines, "Key=Value" lines,
// comments beginning with ";" or "#". Section and key names compare without regard to case; the
// first entry of a key counts. A value is the text after "=" without blanks at either end, and
// one pair of enclosing double quotes is taken off: backslashes and other characters mean
// nothing special. Writing quotes a value that would otherwise lose its blanks or quotes, keeps
// the other lines of the file as they were, and replaces the file only once the new one is
// complete.

#include <QString>
#include <optional>

namespace zelmora::platform {

class Profile {
public:
    // The file the settings live in: ZELMORA_PROFILE when set and not empty, else
    // "zelmora/zelmora.ini" in the generic configuration folder (~/.config on Linux), the same
    // for the program and the command-line tool.
    static QString defaultPath();

    explicit Profile(QString path = defaultPath());

    const QString& path() const { return path_; }
    std::optional<QString> read(const QString& key) const;
    QString read(const QString& key, const QString& fallback) const;
    // Returns false when the file could not be written (also when it exists but cannot be read,
    // or for a key or value that a line cannot hold: a line break, a key with "=");
    // callers that may ignore it do.
    bool write(const QString& key, const QString& value);

private:
    QString path_;
};

} // namespace zelmora::platform
