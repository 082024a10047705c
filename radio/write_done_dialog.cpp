/*
 * Puts up a fixed message and waits for the user to close it. The constructor hands the template
 * to the base Dialog, onInit places the window over its owner, and onCommand turns clicks on the
 * two buttons into actions. No transfer result comes in here: the user judges success from the
 * radio's display.
 */
#include "radio/write_done_dialog.h"

#include "platform/help.h"

namespace zelmora::radio {

using platform::ControlKind;

platform::DialogTemplate WriteDoneDialogTemplate() {
    platform::DialogTemplate t;
    t.name = QStringLiteral("DlgWriteFT3000Done");
    t.caption = QStringLiteral("FT-3000 Write Completed");
    t.width = 194;
    t.height = 119;
    // The text lines carry id -1, so they match neither button id tested in onCommand. The buttons
    // sit symmetrically: OK starts at 37 and Help ends at 107 + 50 = 157, which leaves 194 - 157 =
    // 37 on the right.
    t.controls = {
        {-1, ControlKind::Static,
         QStringLiteral("If the FT-3000 automatically returned to normal mode"), 15, 20, 164, 8,
         platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("the download was successful.  If the display"),
         15, 33, 164, 8, platform::kNoStyle, 0},
        {-1, ControlKind::Static,
         QStringLiteral("shows \"Error\" or a clone mode message, then the"), 15, 46, 164, 8,
         platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("FT-3000 memory was not changed and you should"),
         15, 59, 167, 8, platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("turn off the radio and retry."), 15, 72, 166, 8,
         platform::kNoStyle, 0},
        {platform::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 37, 96, 50, 14,
         platform::kDefaultButton, 0},
        {platform::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 107, 96, 50, 14,
         platform::kNoStyle, 0},
    };
    return t;
}

WriteDoneDialog::WriteDoneDialog() : Dialog(WriteDoneDialogTemplate()) {}

bool WriteDoneDialog::onInit() {
    centerOverOwner();
    return true;
}

bool WriteDoneDialog::onCommand(int id, platform::Notification notification) {
    if (notification != platform::Notification::Clicked) {
        return false;
    }
    if (id == platform::kIdOk) {
        endDialog(0);
        return true;
    }
    if (id == platform::kIdHelp) {
        // Help does not call endDialog, so the message stays up beside the help text.
        platform::showHelpContext(widget(), platform::help_context::kWriteCompleted);
        return true;
    }
    return false;
}

} // namespace zelmora::radio
