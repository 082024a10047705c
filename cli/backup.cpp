#include "cli/backup.h"

#include "model/path_text.h"
#include "platform/backup_folder.h"
#include "platform/fs_path.h"
#include "platform/profile.h"

#include <ostream>

namespace zelmora::cli {

std::filesystem::path KeepBackup(const RadioDocument& document, BackupDirection direction,
                                 std::ostream& err) {
    const platform::Profile profile;
    const BackupResult result = platform::KeepBackup(profile, document, direction);
    if (!result.ok()) {
        err << "zelmora-cli: "
            << BackupWarning(platform::ToFsPath(platform::BackupFolder(profile)), result.reason)
            << '\n';
    }
    return result.file;
}

std::filesystem::path TemplateForWrite(const std::filesystem::path& templateFile,
                                       std::ostream& err) {
    if (!templateFile.empty()) {
        return templateFile;
    }
    const platform::Profile profile;
    const auto backup = NewestReadBackup(platform::ToFsPath(platform::BackupFolder(profile)));
    if (!backup) {
        return {};
    }
    err << "Template: " << ReadBackupDescription(backup->stamp) << " (" << PathToUtf8(backup->file)
        << ")\n";
    return backup->file;
}

} // namespace zelmora::cli
