#pragma once
// The template file of the clone write, as the write dialog handles it: choosing it, and the
// name it shows for the chosen path.

#include <QString>
#include <optional>

class QWidget;

namespace zelmora::radio {

// The file-open dialog "Select Radio Template File", starting in the data directory; only an
// existing file can be chosen. Returns the chosen full path, or nothing when cancelled.
std::optional<QString> ChooseTemplateFile(QWidget* owner, const QString& dataDirectory);

// The name control 104 shows for the template path.
QString TemplateNameText(const QString& path);

} // namespace zelmora::radio
