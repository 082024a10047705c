/*
 * Keeps radio images as dated files in one folder and finds them again by name. WriteBackup picks
 * a free name with BackupFileName, saves a copy of the document, then lists the folder and deletes
 * what BackupsToPrune chooses. NewestReadBackup walks such a folder for the latest image read from
 * the radio. ParseBackupFileName decides for both which files are backups, so it and
 * BackupFileName must agree on the name format. No state is held between calls: the folder itself
 * is the record.
 */
#include "model/backup_files.h"

#include "model/channel_summary.h"
#include "model/file_io.h"
#include "model/path_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

namespace zelmora {
namespace {

constexpr std::string_view kExtension = ".rdf";

// ParseBackupFileName compares against these same words, so a change here must be made there too,
// or new backups are neither pruned nor found.
std::string_view DirectionWord(BackupDirection direction) {
    return direction == BackupDirection::Read ? "read" : "write";
}

// The digits of `text` as a number, all of them digits; -1 otherwise.
int Digits(std::string_view text) {
    int value = 0;
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // A run of digits too large for int leaves `value` at 0, as from_chars stores nothing on
    // overflow. A suffix such as "-99999999999" thus gives sequence 0, which ParseBackupFileName
    // refuses.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Sequences compare as numbers, so "-10" is newer than "-9", which sorting the names as text would
// reverse. The direction plays no part in the order.
bool NewerFirst(const BackupName& a, const BackupName& b) {
    if (a.stamp != b.stamp)
        return a.stamp > b.stamp;
    return a.sequence > b.sequence;
}

} // namespace

std::string BackupFileName(const BackupName& name) {
    char text[64];
    const BackupStamp& s = name.stamp;
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d%02d%02d_", s.year, s.month, s.day, s.hour,
                  s.minute, s.second);
    std::string result = text;
    result += DirectionWord(name.direction);
    if (name.sequence > 1)
        result += '-' + std::to_string(name.sequence);
    result += kExtension;
    return result;
}

std::optional<BackupName> ParseBackupFileName(std::string_view fileName) {
    // "YYYY-MM-DD_HHMMSS_" is 18 characters.
    if (fileName.size() < 18 + kExtension.size() || !fileName.ends_with(kExtension))
        return std::nullopt;
    const std::string_view d = fileName;
    // The length check above makes index 17 valid: the shortest name it lets through has 18 + 4 =
    // 22 characters.
    if (d[4] != '-' || d[7] != '-' || d[10] != '_' || d[17] != '_')
        return std::nullopt;
    BackupName name;
    BackupStamp& s = name.stamp;
    s.year = Digits(d.substr(0, 4));
    s.month = Digits(d.substr(5, 2));
    s.day = Digits(d.substr(8, 2));
    s.hour = Digits(d.substr(11, 2));
    s.minute = Digits(d.substr(13, 2));
    s.second = Digits(d.substr(15, 2));
    // The lower bounds also refuse the -1 that Digits gives for a part with a non-digit. The day
    // is not checked against the month, and second 60 passes.
    if (s.year < 0 || s.month < 1 || s.month > 12 || s.day < 1 || s.day > 31 || s.hour < 0 ||
        s.hour > 23 || s.minute < 0 || s.minute > 59 || s.second < 0 || s.second > 60)
        return std::nullopt;
    std::string_view rest = d.substr(18, d.size() - 18 - kExtension.size());
    const std::size_t dash = rest.find('-');
    const std::string_view word = rest.substr(0, dash);
    if (word == "read")
        name.direction = BackupDirection::Read;
    else if (word == "write")
        name.direction = BackupDirection::Write;
    else
        return std::nullopt;
    if (dash != std::string_view::npos) {
        name.sequence = Digits(rest.substr(dash + 1));
        // Sequence 1 is written without a suffix, so "-1" is refused, as are "-" and "-x", which
        // Digits reads as -1.
        if (name.sequence < 2)
            return std::nullopt;
    }
    return name;
}

std::vector<std::string> BackupsToPrune(const std::vector<std::string>& fileNames,
                                        const BackupStamp& now) {
    std::vector<std::pair<BackupName, std::string>> backups;
    for (const std::string& fileName : fileNames)
        if (const auto name = ParseBackupFileName(fileName))
            backups.emplace_back(*name, fileName);
    std::sort(backups.begin(), backups.end(),
              [](const auto& a, const auto& b) { return NewerFirst(a.first, b.first); });
    BackupStamp yearAgo = now;
    // The result is only compared, so the date need not exist: 2024-02-29 gives 2023-02-29, which
    // sorts between 28 February and 1 March.
    yearAgo.year -= 1;
    std::vector<std::string> prune;
    // The list runs newest first, so indexes 0 to 19 are passed over, reads and writes counted
    // together. With 25 backups, indexes 20 to 24 are tested, and one exactly a year old stays.
    for (std::size_t i = kBackupsAlwaysKept; i < backups.size(); ++i)
        if (backups[i].first.stamp < yearAgo)
            prune.push_back(backups[i].second);
    return prune;
}

BackupResult WriteBackup(const RadioDocument& document, const std::filesystem::path& folder,
                         BackupDirection direction, const BackupStamp& now) {
    BackupResult result;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        result.reason = error.message();
        return result;
    }
    if (std::string problem = FolderWriteProblem(folder); !problem.empty()) {
        result.reason = std::move(problem);
        return result;
    }
    BackupName name{now, direction, 1};
    std::filesystem::path file;
    for (;; ++name.sequence) {
        file = folder / BackupFileName(name);
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
            break;
    }
    // As a save writes it, with the channel summaries made from the image.
    RadioDocument saved = document;
    // `document` is const, so the summaries go into the copy.
    BuildChannelSummaries(saved);
    const SaveResult written = SaveFileReplacing(file, saved.bytes());
    if (!written.ok()) {
        // The system's cause is what the warning needs, not a save's "Error writing file:".
        result.reason = written.reason.empty() ? "the file could not be written" : written.reason;
        return result;
    }
    // ok() is true from here on: failing to delete an old file below does not turn the result into
    // a failure.
    result.file = file;

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(PathToUtf8(entry.path().filename()));
    // The backup just written cannot be chosen, since its stamp is `now`, later than the year-ago
    // limit.
    for (const std::string& old : BackupsToPrune(names, now))
        std::filesystem::remove(folder / PathFromUtf8(old), error);
    return result;
}

std::optional<FoundBackup> NewestReadBackup(const std::filesystem::path& folder) {
    std::optional<FoundBackup> newest;
    std::optional<BackupName> newestName;
    std::error_code error;
    if (folder.empty())
        return newest;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto name = ParseBackupFileName(PathToUtf8(entry.path().filename()));
        if (!name || name->direction != BackupDirection::Read || !entry.is_regular_file(error))
            continue;
        if (!newestName || NewerFirst(*name, *newestName)) {
            // Kept beside `newest` because the sequence, which orders two backups of the same
            // second, is not part of FoundBackup.
            newestName = name;
            newest = FoundBackup{entry.path(), name->stamp};
        }
    }
    return newest;
}

std::string ReadBackupDescription(const BackupStamp& stamp) {
    char text[64];
    std::snprintf(text, sizeof text, "read from the radio on %04d-%02d-%02d %02d:%02d", stamp.year,
                  stamp.month, stamp.day, stamp.hour, stamp.minute);
    return text;
}

std::string BackupWarning(const std::filesystem::path& folder, const std::string& reason) {
    return "The backup could not be written to " + PathToUtf8(folder) + ": " + reason + ".";
}

} // namespace zelmora
