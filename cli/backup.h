#pragma once
// The backup that zelmora-cli read and write keep, as the program's Get data and Send data do;
// a backup that cannot be written is said on standard error and the command goes on.

#include "model/backup_files.h"

#include <filesystem>
#include <iosfwd>

namespace zelmora::cli {

// The backup file written; empty when it could not be written (said on `err`).
std::filesystem::path KeepBackup(const RadioDocument& document, BackupDirection direction,
                                 std::ostream& err);

} // namespace zelmora::cli
