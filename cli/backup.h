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

// The template of a write: `templateFile` (--template) when given, else the newest read backup,
// which holds this radio's own bytes (said on `err`), else none (empty).
std::filesystem::path TemplateForWrite(const std::filesystem::path& templateFile,
                                       std::ostream& err);

} // namespace zelmora::cli
