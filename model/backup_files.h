#pragma once
// The automatic backups: every image read from the radio and every image about to be written
// to it is kept as an ordinary radio data file in one folder, named after the moment and the
// direction ("2026-12-31_142501_read.rdf"; a second backup in the same second gets "-2" and so
// on). Only files named that way are ever pruned: the user's own files in the folder are safe.

#include "model/radio_document.h"

#include <compare>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

enum class BackupDirection { Read, Write };

// A local date and time to the second.
struct BackupStamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    auto operator<=>(const BackupStamp&) const = default;
};

struct BackupName {
    BackupStamp stamp;
    BackupDirection direction = BackupDirection::Read;
    int sequence = 1; // 1 for the plain name, 2 for "-2" and so on
};

// "YYYY-MM-DD_HHMMSS_read.rdf", with "-N" before ".rdf" for a sequence above 1.
std::string BackupFileName(const BackupName& name);
// The parts of a backup's file name; nothing for any other name.
std::optional<BackupName> ParseBackupFileName(std::string_view fileName);

// Backups are kept for a year; the newest this many are kept whatever their age.
inline constexpr std::size_t kBackupsAlwaysKept = 20;

// Of the file names in a backup folder, those to delete at `now`: backups older than a year,
// except the newest kBackupsAlwaysKept backups. Other names are never chosen.
std::vector<std::string> BackupsToPrune(const std::vector<std::string>& fileNames,
                                        const BackupStamp& now);

struct BackupResult {
    std::filesystem::path file; // the backup written; empty when it failed
    std::string reason;         // why it failed, for the warning
    bool ok() const { return !file.empty(); }
};

// Writes `document` into `folder` (created when missing) under a name no backup there has yet,
// as a save writes it (the channel summaries made from the image), then prunes the folder.
BackupResult WriteBackup(const RadioDocument& document, const std::filesystem::path& folder,
                         BackupDirection direction, const BackupStamp& now);

struct FoundBackup {
    std::filesystem::path file;
    BackupStamp stamp;
};

// The newest read backup in `folder` (by the moment in its name), or nothing when the folder
// holds none or cannot be listed. Only a regular file counts.
std::optional<FoundBackup> NewestReadBackup(const std::filesystem::path& folder);

// How a read backup is named to the user: "read from the radio on 2026-12-31 14:02".
std::string ReadBackupDescription(const BackupStamp& stamp);

// The one warning a failed backup gives: the folder and the reason.
std::string BackupWarning(const std::filesystem::path& folder, const std::string& reason);

} // namespace zelmora
