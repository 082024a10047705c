#pragma once
// The settings of a serial line: baud rate, parity, data bits, stop bits. Flow control is always
// off; RTS and DTR are on while the port is open. As text they read "9600,N,8,2": parity N, E,
// O, M or S, data bits 5 to 8, stop bits 1, 1.5 or 2.

#include "platform/serial/port_device.h"

#include <QString>
#include <optional>

namespace zelmora::platform {

struct LineSettings {
    qint32 baudRate = 9600;
    PortDevice::Parity parity = PortDevice::NoParity;
    PortDevice::DataBits dataBits = PortDevice::Data8;
    PortDevice::StopBits stopBits = PortDevice::TwoStop;

    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

// The clone line: 9600 baud, no parity, 8 data bits, 2 stop bits.
inline constexpr LineSettings kCloneLineSettings{};
inline constexpr const char* kCloneLineSettingsText = "9600,N,8,2";

// nullopt when the text is not of that form.
std::optional<LineSettings> ParseLineSettings(const QString& text);
// The settings as text ("9600,N,8,2").
QString LineSettingsText(const LineSettings& settings);

} // namespace zelmora::platform
