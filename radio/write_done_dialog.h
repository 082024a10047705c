#pragma once
// "FT-3000 Write Completed": shown after a write went through, telling the user how to judge
// from the radio's display whether the radio took the image. "OK" ends it with 0, closing the
// window with -1.

#include "platform/dialog.h"

namespace zelmora::radio {

platform::DialogTemplate WriteDoneDialogTemplate();

class WriteDoneDialog final : public platform::Dialog {
public:
    WriteDoneDialog();

    bool onInit() override;
    bool onCommand(int id, platform::Notification notification) override;
};

} // namespace zelmora::radio
