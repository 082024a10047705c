/*
 * Lays out the About box, shows it modally and hands back its result; ShowAboutBox covers the
 * dialog's whole life, from construction to the value that onCommand passes to endDialog.
 */
#include "shell/about_dialog.h"

#include "zelmora_version.h"

namespace zelmora::shell {

platform::DialogTemplate AboutDialogTemplate() {
    using platform::ControlKind;
    platform::DialogTemplate t;
    t.name = QStringLiteral("DlgAbout");
    t.caption = QStringLiteral("About Zelmora");
    t.width = 172;
    t.height = 119;
    // The OK button is centred: it ends at 61 + 50 = 111, and 172 - 111 leaves 61 on the right as
    // well.
    t.controls = {
        {-1, ControlKind::Static, QStringLiteral("Zelmora"), 10, 24, 152, 10,
         platform::kAlignCenter},
        {-1, ControlKind::Static, QStringLiteral("Version ") + QLatin1String(kVersionText), 10, 44,
         152, 8, platform::kAlignCenter},
        {platform::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 61, 90, 50, 14,
         platform::kDefaultButton},
    };
    return t;
}

AboutDialog::AboutDialog() : Dialog(AboutDialogTemplate()) {}

bool AboutDialog::onInit() {
    centerOverOwner();
    return true;
}

bool AboutDialog::onCommand(int id, platform::Notification notification) {
    if (id != platform::kIdOk || notification != platform::Notification::Clicked)
        return false;
    endDialog(0);
    return true;
}

int ShowAboutBox(QWidget* owner) {
    // The dialog can live on the stack because exec is modal and returns after the box has ended.
    AboutDialog dialog;
    return dialog.exec(owner);
}

} // namespace zelmora::shell
