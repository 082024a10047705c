#pragma once
// Which serial port the program uses, and how that choice is kept in the profile.
//
// The profile key `Com` keeps its meaning: 0 = none, n = COMn. On Windows COMn is the device
// "COMn"; elsewhere it maps to the n-th on-board serial device, /dev/ttyS(n-1). Any other
// device (a USB adapter, a pseudo-terminal) is kept as its path in the key `ComDevice`, with
// `Com` written as 0; an empty `ComDevice` means the number decides.

#include <QString>
#include <optional>

namespace zelmora::platform {

struct PortSelection {
    int number = 0; // PortNumber: COMn for n of 1 and more; 0 = none unless a device is set
    QString device; // a device path; when set it is the port, whatever the number

    bool isNone() const { return device.isEmpty() && number <= 0; }
    friend bool operator==(const PortSelection&, const PortSelection&) = default;
};

// The device that stands for COMn on this platform.
QString NumberedPortDevice(int number);

// The device to open: the path, or the numbered port's device. Empty for none.
QString ResolvePortDevice(const PortSelection& selection);

// How the port is named to the user: "COM2" for a numbered port, else the device path.
QString PortDisplayName(const PortSelection& selection);

// A port given by name, as typed or listed: "COM3" (any case) is port 3; a path that is the
// device of a numbered port becomes that number; anything else is a device path. Empty or
// "None" is none.
PortSelection PortSelectionFromName(const QString& name);

// From the profile values (absent keys as nullopt). `Com`: decimal, default 0, a negative or
// unreadable value is 0; no upper bound.
PortSelection PortSelectionFromProfile(const std::optional<QString>& com,
                                       const std::optional<QString>& comDevice);

struct PortProfileValues {
    QString com;       // decimal
    QString comDevice; // the path, or empty
};
PortProfileValues ProfileValuesFor(const PortSelection& selection);

} // namespace zelmora::platform
