#pragma once
// A serial port on the Win32 communications API, for Windows builds whose Qt has no SerialPort
// module. It offers the part of QSerialPort's interface that SerialPort uses (same names, so the
// code above it reads the same on every system), with callbacks in place of signals.
//
// Reads and writes are overlapped; a pending WaitCommEvent, watched by a QWinEventNotifier, says
// when bytes have arrived or the driver counted a line error, so a transfer hears of each byte
// at once, as readyRead tells it elsewhere. Where the driver cannot wait for events (Wine's
// mapping of a COM port to a pseudo-terminal fails every wait) but the port itself works, the
// device looks at the driver's queue every millisecond instead.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace zelmora::platform {

class Win32SerialDevice {
public:
    enum Parity { NoParity, EvenParity, OddParity, SpaceParity, MarkParity };
    enum DataBits { Data5 = 5, Data6 = 6, Data7 = 7, Data8 = 8 };
    enum StopBits { OneStop, OneAndHalfStop, TwoStop };
    enum FlowControl { NoFlowControl };
    enum Direction { Input = 1, Output = 2, AllDirections = Input | Output };
    enum SerialPortError {
        NoError,
        DeviceNotFoundError,
        PermissionError,
        OpenError,
        WriteError,
        ReadError,
        ResourceError,
        UnsupportedOperationError,
        UnknownError,
        TimeoutError,
        NotOpenError,
    };

    Win32SerialDevice();
    ~Win32SerialDevice();
    Win32SerialDevice(const Win32SerialDevice&) = delete;
    Win32SerialDevice& operator=(const Win32SerialDevice&) = delete;

    // "COM5", or a path such as "\\.\COM12".
    void setPortName(const QString& name);
    bool open(int mode);
    void close();
    bool isOpen() const;

    bool setBaudRate(qint32 rate);
    bool setParity(Parity parity);
    bool setDataBits(DataBits bits);
    bool setStopBits(StopBits bits);
    bool setFlowControl(FlowControl flow);
    bool setRequestToSend(bool on);
    bool setDataTerminalReady(bool on);

    qint64 read(char* data, qint64 size);
    qint64 write(const char* data, qint64 size);
    bool flush() { return isOpen(); } // write() returns once the driver has the bytes
    bool clear(int directions = AllDirections);
    void readAll();

    SerialPortError error() const { return error_; }
    QString errorString() const { return errorString_; }
    void clearError();

    // Frame, parity, overrun and break errors the driver has counted since the open.
    unsigned long lineErrorCount() const { return lineErrors_; }

    // Stand in for the readyRead and errorOccurred signals. Neither is called while signals are
    // blocked.
    void setReadyReadHandler(std::function<void()> handler) { readyRead_ = std::move(handler); }
    void setErrorHandler(std::function<void(SerialPortError)> handler) {
        errorOccurred_ = std::move(handler);
    }
    void blockSignals(bool block) { blocked_ = block; }

private:
    struct Handles;
    bool applyState();
    void armEventWait();
    void onCommEvent();
    void fail(SerialPortError error);
    void setError(SerialPortError error, unsigned long systemError);
    void countLineErrors();
    void startPolling();
    void poll();
    // Bytes came or went: polling looks every millisecond again.
    void pollBusy();

    std::unique_ptr<Handles> handles_;
    QString name_;
    qint32 baudRate_ = 9600;
    Parity parity_ = NoParity;
    DataBits dataBits_ = Data8;
    StopBits stopBits_ = OneStop;
    SerialPortError error_ = NoError;
    QString errorString_;
    unsigned long lineErrors_ = 0;
    bool blocked_ = false;
    std::function<void()> readyRead_;
    std::function<void(SerialPortError)> errorOccurred_;
};

} // namespace zelmora::platform
