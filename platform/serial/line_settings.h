#pragma once
// The line settings text every caller passes, "9600,N,8,2": baud rate, parity (N, E, O, M, S),
// data bits (5 to 8), stop bits (1, 1.5 or 2). Flow control is always off; RTS and DTR are on
// while the port is open.

#include <QString>
#include <QtSerialPort/QSerialPort>
#include <optional>

namespace zelmora::platform {

inline constexpr const char* kCloneLineSettings = "9600,N,8,2";

struct LineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::TwoStop;

    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

// nullopt when the text is not of that form.
std::optional<LineSettings> ParseLineSettings(const QString& text);

} // namespace zelmora::platform
