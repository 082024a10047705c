#pragma once
// The template file of the clone write, as the write dialog handles it: choosing it, and the
// conversions between the dialog's texts and the paths link/write_template.h works with.

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace zelmora::radio {

// The file-open dialog "Select Radio Template File", starting in the data directory; only an
// existing file can be chosen. Returns the chosen full path, or nothing when cancelled.
std::optional<QString> ChooseTemplateFile(QWidget* owner, const QString& dataDirectory);

// A path as the file system names it (the local 8-bit encoding off Windows).
std::filesystem::path ToFilesystemPath(const QString& path);

// The name control 104 shows for the template path.
QString TemplateNameText(const QString& path);

} // namespace zelmora::radio
