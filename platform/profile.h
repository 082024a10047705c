#pragma once
// The program's settings: section [Zelmora] of an INI file in the user's configuration folder,
// or of the file that the environment variable ZELMORA_PROFILE names.

#include <QString>
#include <optional>

namespace zelmora::platform {

class Profile {
public:
    // The file the settings live in (ZELMORA_PROFILE when set).
    static QString defaultPath();

    explicit Profile(QString path = defaultPath());

    const QString& path() const { return path_; }
    std::optional<QString> read(const QString& key) const;
    QString read(const QString& key, const QString& fallback) const;
    // Returns false when the file could not be written; callers that may ignore it do.
    bool write(const QString& key, const QString& value);

private:
    QString path_;
};

} // namespace zelmora::platform
