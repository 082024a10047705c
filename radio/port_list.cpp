/*
 * Collects the serial devices of the system and merges them with the numbered ports and the
 * current choice into one list without repeats. BuildPortList() adds the entries in a fixed order
 * and asks FindPortEntry() before each device, so the earlier entry wins. Both rest on SamePort(),
 * which compares the devices behind two selections rather than their names.
 */
#include "radio/port_list.h"

#include <QDir>
#include <QFileInfo>
#ifdef ZELMORA_WIN32_SERIAL
#include <QSettings>
#else
#include <QSerialPortInfo>
#endif
#include <algorithm>

namespace zelmora::radio {

namespace {

constexpr int kListedNumberedPorts = 9;

[[maybe_unused]] QString CanonicalDevice(const QString& device) {
    // canonicalFilePath() is empty for a path that does not exist. Without the fallback to the
    // given name, any two missing devices would compare equal.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

bool SamePort(const platform::PortSelection& a, const platform::PortSelection& b) {
    if (a == b) {
        return true;
    }
    // Two "None" selections have matched above already; from here "None" equals no real port, and
    // nothing is resolved for it.
    if (a.isNone() || b.isNone()) {
        return false;
    }
    const QString deviceA = platform::ResolvePortDevice(a);
    const QString deviceB = platform::ResolvePortDevice(b);
#ifdef Q_OS_WIN
    return deviceA.compare(deviceB, Qt::CaseInsensitive) == 0;
#else
    // Links are followed on both sides, so a by-id name and the /dev/ttyUSB0 it leads to are one
    // port.
    return CanonicalDevice(deviceA) == CanonicalDevice(deviceB);
#endif
}

QString NumberedPortText(int number) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    return QStringLiteral("COM%1 (%2)").arg(number).arg(platform::NumberedPortDevice(number));
#endif
}

} // namespace

std::vector<PresentPort> PresentSerialPorts() {
    std::vector<PresentPort> ports;
#ifdef ZELMORA_WIN32_SERIAL
    // Windows lists its serial ports in the registry: the driver's device name, then the port's.
    const QSettings map(QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM"),
                        QSettings::NativeFormat);
    for (const QString& key : map.allKeys()) {
        const QString name = map.value(key).toString();
        if (!name.isEmpty()) {
            ports.push_back({name, {}});
        }
    }
#else
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available) {
        ports.push_back({info.systemLocation(), info.description()});
    }
#endif
    // Plain text order, not numeric: "COM10" comes before "COM3".
    std::sort(ports.begin(), ports.end(), [](const PresentPort& a, const PresentPort& b) {
        return a.systemLocation < b.systemLocation;
    });
    return ports;
}

QString StableDeviceName(const QString& systemLocation) {
#ifdef Q_OS_LINUX
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    const QString target = CanonicalDevice(systemLocation);
    // QDir::System is needed because the links lead to device nodes, not regular files. Sorting by
    // name makes the choice repeatable when several links lead to one device: the first is taken.
    // A missing folder gives an empty list, and the device keeps its own name.
    const QFileInfoList links =
        byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        if (link.canonicalFilePath() == target) {
            return link.absoluteFilePath();
        }
    }
#endif
    return systemLocation;
}

std::vector<PortListEntry> BuildPortList(const std::vector<PresentPort>& present,
                                         const platform::PortSelection& current) {
    std::vector<PortListEntry> entries;
    entries.push_back({QStringLiteral("None"), {}});
    // COM1 to COM9 whether or not their device is there now: a port chosen by number stays
    // where the user expects it.
    for (int number = 1; number <= kListedNumberedPorts; ++number) {
        // "None" is row 0, so the port with number n stands in row n.
        entries.push_back({NumberedPortText(number), {number, {}}});
    }
    for (const PresentPort& port : present) {
        const platform::PortSelection selection =
            platform::PortSelectionFromName(StableDeviceName(port.systemLocation));
        if (FindPortEntry(entries, selection) >= 0) {
            continue; // a numbered port listed above
        }
        // The row shows the short system name, such as /dev/ttyUSB0, even where the selection
        // holds the longer by-id name.
        QString text =
            selection.device.isEmpty() ? NumberedPortText(selection.number) : port.systemLocation;
        if (!port.description.isEmpty()) {
            text += QStringLiteral(" - ") + port.description;
        }
        entries.push_back({text, selection});
    }
    // This comes last, once the present devices are in, so the current port is added only when no
    // row stands for it. It keeps an unplugged adapter selectable.
    if (!current.isNone() && FindPortEntry(entries, current) < 0) {
        entries.push_back({platform::PortDisplayName(current), current});
    }
    return entries;
}

int FindPortEntry(const std::vector<PortListEntry>& entries,
                  const platform::PortSelection& selection) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (SamePort(entries[i].selection, selection)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace zelmora::radio
