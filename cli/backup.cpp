#include "cli/backup.h"

#include "link/write_template.h"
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
    // A file named on the line is taken as named: a missing one is the loader's error, not a
    // reason to send another radio's bytes (the write dialog, by contrast, falls back).
    if (!templateFile.empty()) {
        return templateFile;
    }
    const platform::Profile profile;
    const link::TemplateChoice choice =
        link::ChooseTemplate({}, platform::ToFsPath(platform::BackupFolder(profile)));
    if (choice.readOn) {
        err << "Template: " << link::TemplateChoiceText(choice) << " (" << PathToUtf8(choice.path)
            << ")\n";
    }
    return choice.path;
}

} // namespace zelmora::cli
