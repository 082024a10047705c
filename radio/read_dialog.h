#pragma once
// The read dialog "Read FT-3000": tells the user how to start the radio's sending mode and
// receives the image the radio then sends, with its checksum byte (link::CloneReader). Ends
// with 0 when a whole image with the right checksum came, else -1.

#include "model/radio_document.h"
#include "radio/transfer_dialog.h"

namespace zelmora::radio {

platform::DialogTemplate ReadDialogTemplate();

class ReadDialog final : public TransferDialog {
public:
    // The image is filled in place; after a failure it holds whatever had arrived. `traceName`
    // names the serial trace ("verify" when the read checks a write).
    ReadDialog(CloneImage image, platform::SerialLink& serialLink,
               QString traceName = QStringLiteral("read"));

    bool onInit() override;

private:
    CloneImage image_;
};

} // namespace zelmora::radio
