/*
 * Converts serial line settings to and from a text of four comma-separated fields. Parsing checks
 * the fields from left to right and gives up at the first bad one, so a caller gets complete
 * settings or nothing. Writing uses the same letters and numbers that parsing accepts, so parsed
 * settings survive the round trip.
 */
#include "platform/serial/line_settings.h"

#include <QStringList>

namespace zelmora::platform {

namespace {

char ParityLetter(PortDevice::Parity parity) {
    switch (parity) {
    case PortDevice::EvenParity:
        return 'E';
    case PortDevice::OddParity:
        return 'O';
    case PortDevice::MarkParity:
        return 'M';
    case PortDevice::SpaceParity:
        return 'S';
    // NoParity lands here, and so does a value that has no letter of its own.
    default:
        return 'N';
    }
}

QString StopBitsText(PortDevice::StopBits stopBits) {
    switch (stopBits) {
    case PortDevice::OneAndHalfStop:
        return QStringLiteral("1.5");
    case PortDevice::TwoStop:
        return QStringLiteral("2");
    default:
        return QStringLiteral("1");
    }
}

} // namespace

std::optional<LineSettings> ParseLineSettings(const QString& text) {
    // Empty fields are kept by the split: "9600,N,8" has three parts and stops here, while
    // "9600,,8,2" has four and fails at the parity.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    LineSettings settings;

    bool ok = false;
    settings.baudRate = parts[0].trimmed().toInt(&ok);
    if (!ok || settings.baudRate <= 0) {
        return std::nullopt;
    }

    const QString parity = parts[1].trimmed().toUpper();
    if (parity == QLatin1String("N")) {
        settings.parity = PortDevice::NoParity;
    } else if (parity == QLatin1String("E")) {
        settings.parity = PortDevice::EvenParity;
    } else if (parity == QLatin1String("O")) {
        settings.parity = PortDevice::OddParity;
    } else if (parity == QLatin1String("M")) {
        settings.parity = PortDevice::MarkParity;
    } else if (parity == QLatin1String("S")) {
        settings.parity = PortDevice::SpaceParity;
    } else {
        return std::nullopt;
    }

    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8) {
        return std::nullopt;
    }
    // The DataBits enumerators of QSerialPort equal their bit counts, so a number checked to be 5
    // to 8 can be cast directly; LineSettingsText casts back the same way.
    settings.dataBits = static_cast<PortDevice::DataBits>(bits);

    // Compared as text, not as a number, so "2.0" is refused.
    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1")) {
        settings.stopBits = PortDevice::OneStop;
    } else if (stop == QLatin1String("1.5")) {
        settings.stopBits = PortDevice::OneAndHalfStop;
    } else if (stop == QLatin1String("2")) {
        settings.stopBits = PortDevice::TwoStop;
    } else {
        return std::nullopt;
    }
    return settings;
}

QString LineSettingsText(const LineSettings& settings) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(settings.baudRate)
        .arg(QLatin1Char(ParityLetter(settings.parity)))
        .arg(static_cast<int>(settings.dataBits))
        .arg(StopBitsText(settings.stopBits));
}

} // namespace zelmora::platform
