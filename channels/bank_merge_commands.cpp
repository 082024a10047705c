/*
 * Runs the bank allocation and merge forms as modal windows over `owner`, handing them the
 * session's document and modified flag. A merge goes from choosing a file to loading it to the
 * form, and a cancel or failure in the first two ends the command with no form opened.
 */
#include "channels/bank_merge_commands.h"

#include "channels/bank_allocation_form.h"
#include "channels/merge_form.h"
#include "model/path_text.h"
#include "platform/file_dialog.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "session/documents.h"

#include <QString>

namespace zelmora::channels {

// The overload that takes a callback does the work; the lambda supplies the window and passes the
// form's result back.
void DoBankAllocation(QWidget* owner, Documents& documents) {
    channels::DoBankAllocation(
        documents.currentDocument, documents.workBuffer, documents.state.Modified,
        [owner](BankAllocationForm& form) { return platform::runModal(form, owner); });
}

void DoMergeMemories(QWidget* owner, Documents& documents, MergeSettings& merge,
                     const QString& dataDirectory) {
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Radio File for Merge");
    request.filters = {QStringLiteral("Radio Files (*.rdf)"), QStringLiteral("All files (*.*)")};
    request.initialDirectory = dataDirectory;
    request.defaultSuffix = QStringLiteral("rdf");
    request.fileMustExist = true;
    const std::optional<QString> path = platform::getOpenFileName(owner, request);
    if (!path) {
        return;
    }
    // The loader's messages and the dialog's are owned by the main window.
    platform::MessageBoxSink messages(owner);
    MergeSource source;
    if (!LoadMergeSource(messages, source, PathFromUtf8(path->toStdString()))) {
        return;
    }
    // `source` and `messages` are declared before the form, so they outlive it.
    MergeForm form(documents.currentDocument, documents.state.Modified, source, merge);
    form.setMessages(&messages);
    platform::runModal(form, owner);
}

} // namespace zelmora::channels
