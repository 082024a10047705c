#pragma once
// The read dialog "Read FT-3000": tells the user how to start the radio's sending mode and
// receives the image the radio then sends, with its checksum byte (link::CloneReader). Ends
// with 0 when a whole image with the right checksum came, else -1.

#include "model/radio_document.h"
#include "radio/transfer_dialog.h"

namespace zelmora::radio {

// "Read twice and compare": the radio is read a second time and the image kept only if both
// reads agree (ReadFromRadio); the choice is kept in the profile.
inline constexpr int kIdReadTwice = 102;

platform::DialogTemplate ReadDialogTemplate();

class ReadDialog final : public TransferDialog {
public:
    // The image is filled in place; after a failure it holds whatever had arrived. `traceName`
    // names the serial trace ("verify" when the read checks a write).
    ReadDialog(CloneImage image, platform::SerialLink& serialLink,
               QString traceName = QStringLiteral("read"));

    // Before the dialog opens: offers the box, in that state (a verify does not show it). The
    // second of two reads shows it checked and disabled, and says in its caption which read it
    // is.
    void offerReadTwice(bool on) {
        offered_ = true;
        readTwice_ = on;
    }
    void setSecondRead() { secondRead_ = true; }
    bool readTwice() const { return readTwice_; }

    bool onInit() override;
    bool onCommand(int id, platform::Notification notification) override;

private:
    CloneImage image_;
    bool readTwice_ = false;
    bool secondRead_ = false;
    bool offered_ = false;
};

} // namespace zelmora::radio
