/*
 * Shows the steps that put the radio into its sending mode and receives the image while the user
 * follows them. onInit() sets up the controls from the flags given before the dialog opens, then
 * starts a CloneReader on the port; from there the base class carries ticks, progress, messages
 * and the end. The state of the check box is kept in a member, for the caller to ask for after the
 * dialog has closed.
 */
#include "radio/read_dialog.h"

#include "link/clone_reader.h"
#include "platform/help.h"

namespace zelmora::radio {

using platform::ControlKind;

platform::DialogTemplate ReadDialogTemplate() {
    platform::DialogTemplate t;
    t.name = QStringLiteral("DlgReadFT3000");
    t.caption = QStringLiteral("Read FT-3000");
    t.width = 194;
    t.height = 133;
    // The indicator is a disabled owner-drawn button: it takes no clicks and is painted through
    // onDrawItem().
    t.controls = {
        {platform::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 23, 110, 50, 14,
         platform::kDefaultButton, 0},
        {platform::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 121, 110, 50, 14,
         platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("Start the FT-3000 \"<Sending Data>\" mode:"), 8,
         17, 149, 8, platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("1. Turn on FT-3000 while pressing the F1 key."),
         13, 32, 167, 8, platform::kNoStyle, 0},
        {-1, ControlKind::Static,
         QStringLiteral("2. Verify FT-3000 display shows \"CLONE STANBY\"."), 13, 44, 174, 8,
         platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("3. Press the FT-3000 F1 key."), 13, 56, 167, 8,
         platform::kNoStyle, 0},
        {kIdProgress, ControlKind::OwnerDrawButton, QString(), 32, 73, 129, 15, platform::kDisabled,
         0},
        {kIdReadTwice, ControlKind::CheckBox, QStringLiteral("Read twice and compare"), 32, 94, 129,
         10, platform::kNoStyle, 0},
    };
    return t;
}

ReadDialog::ReadDialog(CloneImage image, platform::SerialLink& serialLink, QString traceName)
    : TransferDialog(ReadDialogTemplate(), serialLink, platform::help_context::kRead,
                     std::move(traceName)),
      image_(image) {}

bool ReadDialog::onInit() {
    initTransferDialog();
    show(kIdReadTwice, offered_ || secondRead_);
    check(kIdReadTwice, readTwice_ || secondRead_);
    // The choice was settled in the first read, so here the box only shows it.
    if (secondRead_) {
        enable(kIdReadTwice, false);
        setCaption(caption() + QStringLiteral(" (second read)"));
    }
    // Started after initTransferDialog(), since the transfer reports its progress to the indicator
    // readied there.
    if (!startTransfer(std::make_unique<link::CloneReader>(clonePort(), *this, image_))) {
        return true; // ending with -1 after "Cannot access communications port"
    }
    focus(platform::kIdCancel);
    return false;
}

bool ReadDialog::onCommand(int id, platform::Notification notification) {
    if (id == kIdReadTwice) {
        // Kept at once, so that readTwice() does not need the control after exec() has returned.
        readTwice_ = isChecked(kIdReadTwice);
        return true;
    }
    return TransferDialog::onCommand(id, notification);
}

} // namespace zelmora::radio
