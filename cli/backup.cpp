#include "cli/backup.h"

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

} // namespace zelmora::cli
