#include "radio/radio_link.h"

#include "platform/serial/serial_link.h"
#include "radio/read_dialog.h"
#include "radio/write_done_dialog.h"

namespace zelmora::radio {

int ReadFromRadio(QWidget* owner, CloneImage image) {
    ReadDialog dialog(image, platform::OpenedSerialPort());
    return dialog.exec(owner) == 0 ? 1 : 0;
}

int WriteToRadio(QWidget* owner, CloneImage image, const TemplateSettings& settings) {
    int result = 0;
    {
        WriteDialog dialog(image, platform::OpenedSerialPort(), settings);
        result = dialog.exec(owner);
    }
    if (result != 0) {
        return 0;
    }
    WriteDoneDialog done;
    done.exec(owner);
    return 1;
}

} // namespace zelmora::radio
