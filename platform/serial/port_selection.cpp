/*
 * Translates a port choice between a PortSelection, the name shown or typed, the device to open
 * and the two profile values. A non-empty device wins over the number, so the functions that read
 * a selection test it first, and those that build one never fill in both.
 */
#include "platform/serial/port_selection.h"

#include "model/leading_number.h"

#include <QRegularExpression>

namespace zelmora::platform {

QString NumberedPortDevice(int number) {
    if (number <= 0) {
        return {};
    }
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    // Device names count from 0 and port numbers from 1: port 3 is /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
#endif
}

QString ResolvePortDevice(const PortSelection& selection) {
    return selection.device.isEmpty() ? NumberedPortDevice(selection.number) : selection.device;
}

QString PortDisplayName(const PortSelection& selection) {
    if (!selection.device.isEmpty()) {
        return selection.device;
    }
    return selection.number > 0 ? QStringLiteral("COM%1").arg(selection.number)
                                : QStringLiteral("None");
}

PortSelection PortSelectionFromName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) {
        return {};
    }
    // The first digit must be 1 to 9, so "COM0" and "COM01" do not match and end up as device
    // paths.
    static const QRegularExpression comName(QStringLiteral("^COM([1-9][0-9]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const auto match = comName.match(trimmed); match.hasMatch()) {
        bool ok = false;
        const int number = match.captured(1).toInt(&ok);
        // A number too large for an int also clears ok, and the name is then kept as a device
        // path.
        if (ok) {
            return {number, {}};
        }
    }
#ifndef Q_OS_WIN
    static const QRegularExpression onboard(QStringLiteral("^/dev/ttyS([0-9]+)$"));
    if (const auto match = onboard.match(trimmed); match.hasMatch()) {
        bool ok = false;
        const int index = match.captured(1).toInt(&ok);
        // /dev/ttyS3 becomes port 4, which NumberedPortDevice maps back to the same path; from
        // index 1000 on the path itself is kept.
        if (ok && index < 1000) {
            return {index + 1, {}};
        }
    }
#endif
    return {0, trimmed};
}

PortSelection PortSelectionFromProfile(const std::optional<QString>& com,
                                       const std::optional<QString>& comDevice) {
    PortSelection selection;
    if (com) {
        // Read as the settings always were: the leading number, so "3 (radio)" is COM3.
        const int number = LeadingDecimal(com->toStdString());
        selection.number = number > 0 ? number : 0;
    }
    if (comDevice && !comDevice->trimmed().isEmpty()) {
        selection.device = comDevice->trimmed();
        // Drops a number read above: "3" together with "/dev/ttyUSB0" gives the device and number
        // 0.
        selection.number = 0;
    }
    return selection;
}

PortProfileValues ProfileValuesFor(const PortSelection& selection) {
    if (!selection.device.isEmpty()) {
        return {QStringLiteral("0"), selection.device};
    }
    // The empty device is part of the result because a path left in the profile would win over the
    // number at the next read.
    return {QString::number(selection.number < 0 ? 0 : selection.number), QString()};
}

} // namespace zelmora::platform
