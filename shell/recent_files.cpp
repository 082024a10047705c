/*
 * Keeps a short list of file paths in numbered profile keys and makes the menu text for each.
 * Adding or removing a path reads the whole list, changes it in memory and writes all the keys
 * back. Reading drops blanks and repeats, so a gap in the keys closes up at the next write.
 */
#include "shell/recent_files.h"

#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>

namespace zelmora::shell {
namespace {

QString KeyOf(int index) {
    return QStringLiteral("RecentFile%1").arg(index + 1);
}

// The same file under another spelling of its path ("a/../b.rdf") counts once.
bool SameFile(const QString& a, const QString& b) {
    const auto clean = [](const QString& path) {
        return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
    };
#ifdef Q_OS_WIN
    return clean(a).compare(clean(b), Qt::CaseInsensitive) == 0;
#else
    return clean(a) == clean(b);
#endif
}

void WriteRecentFiles(platform::Profile& profile, const QStringList& files) {
    // Keys beyond the end of the list are written empty; otherwise a shortened list would leave
    // its old last entry behind.
    for (int i = 0; i < kRecentFileCount; ++i)
        profile.write(KeyOf(i), i < files.size() ? files[i] : QString());
}

} // namespace

QStringList ReadRecentFiles(const platform::Profile& profile) {
    QStringList files;
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString path = profile.read(KeyOf(i), QString());
        // The first of two equal paths stays, so the more recent place wins.
        const bool listed = std::any_of(files.begin(), files.end(),
                                        [&](const QString& f) { return SameFile(f, path); });
        if (!path.isEmpty() && !listed)
            files << path;
    }
    return files;
}

void AddRecentFile(platform::Profile& profile, const QString& path) {
    QStringList files = ReadRecentFiles(profile);
    // The old entry goes before the new one is put in front: with A, B, C listed, adding C gives
    // C, A, B.
    files.removeIf([&](const QString& f) { return SameFile(f, path); });
    files.prepend(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    WriteRecentFiles(profile, files.mid(0, kRecentFileCount));
}

void RemoveRecentFile(platform::Profile& profile, const QString& path) {
    QStringList files = ReadRecentFiles(profile);
    if (files.removeIf([&](const QString& f) { return SameFile(f, path); }) > 0)
        WriteRecentFiles(profile, files);
}

QString RecentFileMenuText(int index, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(u'&', QStringLiteral("&&"));
    // The path is filled in last, so a "%1" within it stays as it is. Index 0 with "R&D.rdf" gives
    // "&1 R&&D.rdf".
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

} // namespace zelmora::shell
