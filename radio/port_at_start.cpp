/*
 * Turns a port selection into a message when its device is missing, looking for the device without
 * opening it.
 */
#include "radio/port_at_start.h"

#include "radio/port_list.h"

#include <QFileInfo>
#include <algorithm>

namespace zelmora::radio {
namespace {

bool DevicePresent(const QString& device) {
#ifdef Q_OS_WIN
    // The ports Windows lists (the Windows build has no Qt Serial Port to ask).
    const std::vector<PresentPort> available = PresentSerialPorts();
    return std::any_of(available.begin(), available.end(), [&device](const PresentPort& port) {
        return port.systemLocation.compare(device, Qt::CaseInsensitive) == 0;
    });
#else
    // The device is a path here; exists() follows links, so a by-id link left without its target
    // counts as missing.
    return QFileInfo::exists(device);
#endif
}

} // namespace

QString PortNotThereMessage(const platform::PortSelection& selection) {
    // "None" is ruled out first, so no device is looked up for it.
    if (selection.isNone() || DevicePresent(platform::ResolvePortDevice(selection))) {
        return {};
    }
    return QStringLiteral("%1 is not there: plug in the cable's adapter or choose another port in "
                          "Radio > Com port setup")
        .arg(platform::PortDisplayName(selection));
}

} // namespace zelmora::radio
