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
    t.height = 119;
    t.controls = {
        {platform::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 23, 96, 50, 14,
         platform::kDefaultButton, 0},
        {platform::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 121, 96, 50, 14,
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
    };
    return t;
}

ReadDialog::ReadDialog(CloneImage image, platform::SerialLink& serialLink, QString traceName)
    : TransferDialog(ReadDialogTemplate(), serialLink, platform::help_context::kRead,
                     std::move(traceName)),
      image_(image) {}

bool ReadDialog::onInit() {
    initTransferDialog();
    if (!startTransfer(std::make_unique<link::CloneReader>(clonePort(), *this, image_))) {
        return true; // ending with -1 after "Cannot access communications port"
    }
    focus(platform::kIdCancel);
    return false;
}

} // namespace zelmora::radio
