/*
 * Moves channels between the document and CSV files, with a file dialog before and message boxes
 * for failures. An import reads and checks the text first, then lets the form work on a copy of
 * the document that is taken over only when the form reports success. An export asks for its
 * options, then for a path, and leaves the document alone.
 */
#include "channels/channel_exchange_commands.h"

#include "channels/channel_import.h"
#include "channels/export_channels_form.h"
#include "channels/import_channels_form.h"
#include "model/channel_csv.h"
#include "model/path_text.h"
#include "model/text_file.h"
#include "platform/file_dialog.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "session/documents.h"

#include <QString>

namespace zelmora::channels {
namespace {

const QString kCaption = QStringLiteral("Zelmora");

// Holds what both directions share; the caller adds its own rule, an existing file for import or
// an overwrite question for export.
platform::FileDialogRequest CsvRequest(const QString& title, const QString& dataDirectory) {
    platform::FileDialogRequest request;
    request.title = title;
    request.filters = {QStringLiteral("Channel CSV (*.csv)"), QStringLiteral("All files (*.*)")};
    request.initialDirectory = dataDirectory;
    request.defaultSuffix = QStringLiteral("csv");
    return request;
}

} // namespace

void DoImportChannels(QWidget* owner, Documents& documents, BandMemory& bandMemory,
                      const QString& dataDirectory, bool allowAnyFrequency) {
    platform::FileDialogRequest request =
        CsvRequest(QStringLiteral("Import Channels"), dataDirectory);
    request.fileMustExist = true;
    const std::optional<QString> path = platform::getOpenFileName(owner, request);
    if (!path) {
        return;
    }
    std::string error;
    const auto csv = ReadTextFile(PathFromUtf8(path->toStdString()), kChannelCsvMaxBytes, error);
    if (!csv) {
        platform::showMessage(owner, QStringLiteral("Cannot open file:\n%1").arg(*path), kCaption,
                              MessageIcon::Stop);
        return;
    }
    // This plan only tells whether the file can be read as a whole, and is then dropped: the form
    // gets the text itself.
    if (const ChannelCsvPlan plan = PlanChannelImport(*csv); plan.error) {
        platform::showMessage(owner, QString::fromStdString(*plan.error), kCaption,
                              MessageIcon::Stop);
        return;
    }
    RadioDocument work = documents.currentDocument;
    ImportChannelsForm form(work, bandMemory, *csv, allowAnyFrequency);
    // This form reports success with 1, unlike the export form below, which goes on with 0.
    if (platform::runModal(form, owner) == 1) {
        documents.currentDocument = work;
        documents.markModified();
    }
}

void DoExportChannels(QWidget* owner, const Documents& documents, const QString& dataDirectory) {
    ExportChannelsForm choice;
    if (platform::runModal(choice, owner) != 0) {
        return;
    }
    platform::FileDialogRequest request =
        CsvRequest(QStringLiteral("Export Channels"), dataDirectory);
    request.confirmOverwrite = true;
    const std::optional<QString> path = platform::getSaveFileName(owner, request);
    if (!path) {
        return;
    }
    const TextFileResult written =
        WriteTextFile(PathFromUtf8(path->toStdString()),
                      ExportChannelsCsv(documents.currentDocument, choice.extended()));
    // Both values go into one arg call, so a path that itself contains "%2" is not filled in by
    // the second.
    if (!written.ok) {
        platform::showMessage(owner,
                              QStringLiteral("Cannot write file:\n%1\n%2")
                                  .arg(*path, QString::fromStdString(written.error)),
                              kCaption, MessageIcon::Stop);
    }
}

} // namespace zelmora::channels
