#pragma once
// The clone transfers as the main window's commands run them, over the port open on the
// program's serial link (platform/serial/serial_link.h).

#include "model/radio_document.h"
#include "radio/write_dialog.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace zelmora::platform {
class SerialLink;
}

namespace zelmora::radio {

// The profile key of the read dialog's "Read twice and compare": "1" on, anything else off.
inline constexpr const char* kReadTwiceKey = "ReadTwice";

// The read dialog: fills `image` from the radio. Returns 1 when a whole image with the right
// checksum came and it looks like an image a radio holds, or the user chose to keep one that
// looks damaged (the box names what; "No" reads again); after 0 the image holds whatever had
// arrived and must not be used. With "Read twice and compare" the dialog opens a second time
// and the image counts only when both reads agree; else a box lists where they differ and
// asks whether to read again.
int ReadFromRadio(QWidget* owner, platform::SerialLink& serialLink, CloneImage image);

// First, when the image looks damaged as a read would judge it, a box names what and offers
// "Write anyway" or Cancel (0, nothing sent). Then the write dialog, then on success the
// write-completed dialog, and a warning when echoed bytes came back different from those sent.
// `image` is the outgoing copy (the template bytes are put into it). Returns 1 when the whole image
// and its checksum byte went out and came back. `beforeSending`, when given, is called once the
// image holds the bytes that will go out, just before the first byte does.
int WriteToRadio(QWidget* owner, platform::SerialLink& serialLink, CloneImage image,
                 const TemplateSettings& settings, std::function<void()> beforeSending = {});

// The image of the last successful write of this run (with its template bytes).
std::optional<std::array<std::uint8_t, kImageSize>>& LastWrittenImage();

// The box that names what looks damaged in a received image and asks whether to keep it.
// True for keep.
bool KeepDamagedImage(QWidget* owner, const std::vector<std::string>& damaged);
// The box that names what looks damaged in an image about to be sent: true for "Write anyway".
bool WriteDamagedImage(QWidget* owner, const std::vector<std::string>& damaged);
// The box that lists where two reads differ and asks whether to read again. True for again.
bool ReadAgainAfterDifference(QWidget* owner, const std::vector<std::string>& differences);

} // namespace zelmora::radio
