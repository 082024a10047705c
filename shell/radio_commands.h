#pragma once
// The radio commands of the main window (Get data, Send data, Com port setup) and the serial-link
// operations they and the start-up use. The command sequences live in radio_commands.cpp; the
// link operations below, in serial_operations.cpp, reach the serial port and the clone dialogs.

#include "model/radio_document.h"

#include <functional>

class QWidget;

namespace zelmora {
struct Documents;
}
namespace zelmora::platform {
class SerialLink;
}

namespace zelmora::shell {

struct Settings;
class Windows;

// Command 105: the save-changes prompt, the port dialog when no port is open, then the read into
// a new document in the work buffer; only on success does it become the current document (new,
// untitled, modified), with the channel names taken from the alpha tags. A cancelled or failed
// read leaves the open document as it was.
void GetDataFromRadio(Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                      const Windows& windows);
// Command 106 (the panel has been copied into the document by the dispatcher): the current
// document goes to the work buffer and is written to the radio; the document is not changed.
void SendDataToRadio(Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                     QWidget* owner);
// Radio > Verify radio: the port dialog when no port is open, then the read into a buffer of its
// own, compared with the last write (or the current document); the document is not changed.
void VerifyRadio(const Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                 QWidget* owner);
// Both keep a backup of the image (platform/backup_folder.h): Get data of the document received,
// Send data of the image about to go out. A backup that fails gives one warning, naming the
// folder and the reason, and the transfer goes on.

// Radio > Open backup: File > Open with its dialog in the backup folder.
void OpenBackup(Documents& documents, Settings& settings, const Windows& windows);

// --- The serial link (serial_operations.cpp) ------------------------------------------------
// Opens the port named in the profile, after the main window is shown; reports its own errors.
bool OpenSerialPortAtStart(Settings& settings, platform::SerialLink& serialLink, QWidget* owner);
// Closes the port at the end of the program; nothing when none is open.
void CloseSerialPortAtEnd(platform::SerialLink& serialLink);
// The port dialog (command 107 and the radio commands); returns the open flag after it, 1 when
// a port is open.
int RunPortSetup(Settings& settings, platform::SerialLink& serialLink, QWidget* owner);
// The clone read into `image` (the work buffer's) with its dialog; true on success.
bool RunCloneRead(QWidget* owner, platform::SerialLink& serialLink, CloneImage image);
// The clone write of `image` (the work buffer's) with its dialog; true on success.
bool RunCloneWrite(const Documents& documents, Settings& settings, platform::SerialLink& serialLink,
                   QWidget* owner, CloneImage image, std::function<void()> beforeSending = {});

} // namespace zelmora::shell
