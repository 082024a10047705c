#pragma once
// The radio commands of the main window (Get data, Send data, Com port setup) and the serial-link
// operations they and the start-up use. The command sequences live in radio_commands.cpp; the
// link operations below, in radio_link.cpp, reach the serial port and the clone dialogs.

#include "model/radio_document.h"

namespace zelmora::shell {

class App;

// Command 105: the save-changes prompt, a new document, the port dialog when no port is open,
// then the read into the work buffer; on success the image becomes the (still untitled, now
// modified) current document and the channel names are taken from the alpha tags.
void GetDataFromRadio(App& app);
// Command 106 (the panel has been copied into the document by the dispatcher): the current
// document goes to the work buffer and is written to the radio; the document is not changed.
void SendDataToRadio(App& app);

// --- The serial link (radio_link.cpp) -----------------------------------------------------
// Opens the port named in the profile, after the main window is shown; reports its own errors.
bool OpenSerialPortAtStart(App& app);
// Closes the port at the end of the program; nothing when none is open.
void CloseSerialPortAtEnd(App& app);
bool IsSerialPortOpen(App& app);
// The port dialog (command 107 and the radio commands); returns the open flag after it, 1 when
// a port is open.
int SetupSerialPort(App& app);
// The clone read into `image` (the work buffer's) with its dialog; true on success.
bool ReadFromRadio(App& app, CloneImage image);
// The clone write of `image` (the work buffer's) with its dialog; true on success.
bool WriteToRadio(App& app, CloneImage image);

} // namespace zelmora::shell
