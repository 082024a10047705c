#pragma once
// The ports the port dialog offers, built afresh each time it opens: "None", the numbered ports
// COM1 to COM9 (always; elsewhere than on Windows each with its on-board device), every other
// serial device present (USB adapters with their description, built-in ports above COM9), and
// the chosen port when none of these is it (a typed path, an adapter that is unplugged now).
//
// A USB adapter is kept under its /dev/serial/by-id name where the system gives one: that name
// stays the same when the adapter is plugged in again, its /dev/ttyUSBn name need not.

#include "platform/serial/port_selection.h"

#include <QString>
#include <vector>

namespace zelmora::radio {

struct PortListEntry {
    QString text; // as listed
    platform::PortSelection selection;
};

// A serial device found on the system.
struct PresentPort {
    QString systemLocation; // "/dev/ttyUSB0", "COM3"
    QString description;    // "FT232R USB UART"; may be empty
};

// The serial devices of the system now.
std::vector<PresentPort> PresentSerialPorts();

// The name a device is best kept under: its /dev/serial/by-id link when one leads to it, else
// the device itself.
QString StableDeviceName(const QString& systemLocation);

// The list for the dialog, built from the devices present and the current choice.
std::vector<PortListEntry> BuildPortList(const std::vector<PresentPort>& present,
                                         const platform::PortSelection& current);

// The entry that stands for the selection (the same port under another name counts), or -1.
int FindPortEntry(const std::vector<PortListEntry>& entries,
                  const platform::PortSelection& selection);

} // namespace zelmora::radio
