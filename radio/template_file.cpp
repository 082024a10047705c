/*
 * Asks the user for the template file of a clone write and turns a path into the name to show;
 * both functions only wrap calls to the platform's file dialog and to link, and keep no state.
 */
#include "radio/template_file.h"

#include "link/write_template.h"
#include "platform/file_dialog.h"
#include "platform/fs_path.h"

namespace zelmora::radio {

std::optional<QString> ChooseTemplateFile(QWidget* owner, const QString& dataDirectory) {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Select Radio Template File");
    request.filters = {QStringLiteral("Radio Files (*.rdf)"), QStringLiteral("All files (*.*)")};
    request.initialDirectory = dataDirectory;
    // Given without the dot.
    request.defaultSuffix = QStringLiteral("rdf");
    request.fileMustExist = true;
    return platform::getOpenFileName(owner, request);
}

QString TemplateNameText(const QString& path) {
    return QString::fromStdString(link::TemplateDisplayName(platform::ToFsPath(path)));
}

} // namespace zelmora::radio
