/*
 * Asks one question before an export, whether the extended fields are wanted, and keeps the answer
 * for the caller. The template lays out the box and the buttons, onCommand copies the box into
 * extended_ on OK, and the caller reads it through extended() once the dialog has closed.
 */
#include "channels/export_channels_form.h"

#include "channels/import_channels_form.h"

namespace zelmora::channels {

forms::DialogTemplate ExportChannelsTemplate() {
    using forms::ControlKind;
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgExportChannels");
    t.caption = QStringLiteral("Export Channels");
    t.width = 230;
    t.height = 62;
    t.controls = {
        {export_id::kExtended, ControlKind::CheckBox,
         QStringLiteral("&Extended: the radio's other fields in the Comment"), 8, 8, 214, 10},
        {-1, ControlKind::Static,
         QStringLiteral("Paging, page code, alpha display, priority, mask, 9600 baud"), 20, 20, 206,
         8},
        {forms::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 64, 40, 50, 14,
         forms::kDefaultButton},
        {forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 118, 40, 50, 14},
        {forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 172, 40, 50, 14},
    };
    return t;
}

ExportChannelsForm::ExportChannelsForm() : Form(ExportChannelsTemplate()) {}

bool ExportChannelsForm::onCommand(int id, forms::Notification notification) {
    // Help opens the same page as the import dialog. The callback runs for OK, so after a cancel
    // extended_ keeps its initial false.
    return forms::AnswerStandardButtons(*this, id, notification, import_id::kHelpContext, [this] {
        extended_ = isChecked(export_id::kExtended);
        endDialog(0);
    });
}

} // namespace zelmora::channels
