#include "channels/channel_exchange_commands.h"

#include "channels/channel_import.h"
#include "model/channel_csv.h"
#include "model/path_text.h"
#include "model/text_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "session/documents.h"

#include <QString>

namespace zelmora::channels {
namespace {

const QString kCaption = QStringLiteral("Zelmora");

platform::FileDialogRequest CsvRequest(const QString& title, const QString& dataDirectory) {
    platform::FileDialogRequest request;
    request.title = title;
    request.filters = {QStringLiteral("Channel CSV (*.csv)"), QStringLiteral("All files (*.*)")};
    request.initialDirectory = dataDirectory;
    request.defaultSuffix = QStringLiteral("csv");
    return request;
}

QString NoteLines(const std::vector<CsvNote>& notes, const char* prefix) {
    QString text;
    for (const CsvNote& note : notes) {
        text += QString::fromUtf8(prefix) + QString::fromStdString(FormatCsvNote(note)) + u'\n';
    }
    return text;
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
    ChannelImportOptions options;
    options.allowAnyFrequency = allowAnyFrequency;
    RadioDocument work = documents.currentDocument;
    ChannelImportResult result = ImportChannels(work, *csv, options, bandMemory);
    if (result.error) {
        platform::showMessage(owner, QString::fromStdString(*result.error), kCaption,
                              MessageIcon::Stop);
        return;
    }
    if (!result.refused.empty()) {
        const QString question =
            QStringLiteral("%1 row(s) cannot be imported:\n").arg(result.refused.size()) +
            NoteLines(result.refused, "") + NoteLines(result.warnings, "warning: ") +
            QStringLiteral("\nImport the other rows?");
        if (platform::showMessage(owner, question, kCaption, MessageIcon::Question,
                                  MessageButtons::YesNo) != MessageAnswer::Yes) {
            return;
        }
        options.skipBad = true;
        work = documents.currentDocument;
        result = ImportChannels(work, *csv, options, bandMemory);
    }
    if (result.changed) {
        documents.currentDocument = work;
        documents.markModified();
    }
    QString summary = QStringLiteral("%1 channel(s) imported.").arg(result.imported);
    if (!result.refused.empty() || !result.warnings.empty()) {
        summary += u'\n' + NoteLines(result.refused, "refused: ") +
                   NoteLines(result.warnings, "warning: ");
    }
    platform::showMessage(owner, summary, kCaption, MessageIcon::Information);
}

void DoExportChannels(QWidget* owner, const Documents& documents, const QString& dataDirectory) {
    platform::FileDialogRequest request =
        CsvRequest(QStringLiteral("Export Channels"), dataDirectory);
    request.confirmOverwrite = true;
    const std::optional<QString> path = platform::getSaveFileName(owner, request);
    if (!path) {
        return;
    }
    const TextFileResult written = WriteTextFile(
        PathFromUtf8(path->toStdString()), ExportChannelsCsv(documents.currentDocument, false));
    if (!written.ok) {
        platform::showMessage(owner,
                              QStringLiteral("Cannot write file:\n%1\n%2")
                                  .arg(*path, QString::fromStdString(written.error)),
                              kCaption, MessageIcon::Stop);
    }
}

} // namespace zelmora::channels
