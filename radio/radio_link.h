#pragma once
// The clone transfers as the main window's commands run them, over the program's open serial
// port (platform/serial/serial_link.h).

#include "model/radio_document.h"
#include "radio/write_dialog.h"

class QWidget;

namespace zelmora::radio {

// The read dialog: fills `image` from the radio. Returns 1 when a whole image with the right
// checksum came; after 0 the image holds whatever had arrived and must not be used.
int ReadFromRadio(QWidget* owner, CloneImage image);

// The write dialog, then on success the write-completed dialog. `image` is the outgoing copy
// (the template bytes are put into it). Returns 1 when the whole image and its checksum byte
// went out and came back.
int WriteToRadio(QWidget* owner, CloneImage image, const TemplateSettings& settings);

} // namespace zelmora::radio
