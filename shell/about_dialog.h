#pragma once
// The About box (template DLGABOUT, asked for as "DlgAbout"): the program's name and version.

#include "platform/dialog.h"

namespace zelmora::shell {

platform::DialogTemplate AboutDialogTemplate();

class AboutDialog final : public platform::Dialog {
public:
    AboutDialog();
    bool onInit() override;
    bool onCommand(int id, platform::Notification notification) override;
};

// Shows the About box modally over the main window; returns the dialog's result (0 for OK).
int ShowAboutBox(QWidget* owner);

} // namespace zelmora::shell
