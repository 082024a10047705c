#include "radio/transfer_trace.h"

#include "model/path_text.h"
#include "platform/serial/serial_port.h"
#include "platform/user_data_folder.h"

namespace zelmora::radio {

namespace {

char ParityLetter(QSerialPort::Parity parity) {
    switch (parity) {
    case QSerialPort::EvenParity:
        return 'E';
    case QSerialPort::OddParity:
        return 'O';
    case QSerialPort::MarkParity:
        return 'M';
    case QSerialPort::SpaceParity:
        return 'S';
    default:
        return 'N';
    }
}

QString StopBitsText(QSerialPort::StopBits stopBits) {
    switch (stopBits) {
    case QSerialPort::OneAndHalfStop:
        return QStringLiteral("1.5");
    case QSerialPort::TwoStop:
        return QStringLiteral("2");
    default:
        return QStringLiteral("1");
    }
}

} // namespace

bool& SerialTraceOn() {
    static bool on = false;
    return on;
}

QString TraceFolder() {
    return platform::UserDataFolder() + QStringLiteral("/traces");
}

std::unique_ptr<link::SerialTrace> StartTransferTrace(const QString& what,
                                                      const platform::SerialPort* port) {
    if (!SerialTraceOn()) {
        return nullptr;
    }
    const QString folder = platform::UserDataSubfolder(QStringLiteral("traces"));
    if (folder.isEmpty()) {
        return nullptr;
    }
    const QString file = platform::UnusedDatedFile(folder, what, QStringLiteral(".txt"));
    auto trace = std::make_unique<link::SerialTrace>(PathFromUtf8(file.toStdString()));
    if (!trace->ok()) {
        return nullptr;
    }
    if (port != nullptr && port->isOpen()) {
        const platform::LineSettings& s = port->settings();
        // The program opened the port when it started or in the port set-up; it stays open.
        trace->event(QStringLiteral("open %1 %2,%3,%4,%5 (%6)")
                         .arg(port->deviceName())
                         .arg(s.baudRate)
                         .arg(QLatin1Char(ParityLetter(s.parity)))
                         .arg(static_cast<int>(s.dataBits))
                         .arg(StopBitsText(s.stopBits), what)
                         .toStdString());
    } else {
        trace->event(QStringLiteral("error no port open (%1)").arg(what).toStdString());
    }
    return trace;
}

} // namespace zelmora::radio
