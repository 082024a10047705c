#include "radio/port_at_start.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace zelmora::radio {
namespace {

bool DevicePresent(const QString& device) {
#ifdef Q_OS_WIN
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available) {
        if (info.portName().compare(device, Qt::CaseInsensitive) == 0 ||
            info.systemLocation().compare(device, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
#else
    return QFileInfo::exists(device);
#endif
}

} // namespace

QString PortNotThereMessage(const platform::PortSelection& selection) {
    if (selection.isNone() || DevicePresent(platform::ResolvePortDevice(selection))) {
        return {};
    }
    return QStringLiteral("%1 is not there: plug in the cable's adapter or choose another port in "
                          "Radio > Com port setup")
        .arg(platform::PortDisplayName(selection));
}

} // namespace zelmora::radio
