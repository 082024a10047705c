#pragma once
// One serial port (QSerialPort, or the Win32 device where Qt has no serial module), as the
// clone transfers use it (link::ClonePort).
//
// While a transfer has the notifications enabled, the port delivers to it:
//   - onBytesWaiting() on every readyRead, whatever the count;
//   - onLineError() when the driver counts a parity, framing, overrun or break error (where the
//     platform can tell: Linux serial drivers; a pseudo-terminal never reports one);
//   - onPortFailure() once, when the device has gone (unplugged, the other end of a
//     pseudo-terminal closed): the port has then closed itself.
// Errors that only mean "not supported here" (setting RTS/DTR on a pseudo-terminal) are ignored.

#include "link/clone_port.h"
#include "link/clone_transfer.h"
#include "platform/serial/line_settings.h"
#include "platform/serial/low_latency.h"
#include "platform/serial/port_device.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace zelmora::platform {

enum class PortOpenError {
    None,
    InUse,            // busy or locked by another program
    AlreadyOpen,      // already open in this program
    Unsupported,      // the device cannot be a serial port
    NoSuchDevice,     // nothing of that name: mistyped, or the adapter is unplugged
    NotASerialDevice, // a plain file, a folder: not a device at all
    NoPermission,     // the user may not use the device
    Other,            // any other failure
};

struct PortOpenResult {
    PortOpenError error = PortOpenError::None;
    QString detail; // the system's own words, for the curious
    bool ok() const { return error == PortOpenError::None; }
};

class SerialPort final : public link::ClonePort {
public:
    // `lowLatencySwitch` gives the switch of each device opened (tests pass a driver of their
    // own).
    explicit SerialPort(LowLatencySwitchFactory lowLatencySwitch = DeviceLowLatencySwitch);
    ~SerialPort() override; // closes the port
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the device with the settings, no flow control, RTS and DTR on, and the driver in
    // low-latency mode where it can be (see low_latency.h); the close gives that mode back.
    PortOpenResult open(const QString& device, const LineSettings& settings);
    // Applies other settings to the open port (no delay, no flushing).
    bool apply(const LineSettings& settings);
    // Drops RTS and DTR, then closes. Nothing happens when the port is closed.
    void close();
    bool isOpen() const;
    const QString& deviceName() const { return device_; }
    const LineSettings& settings() const { return settings_; }
    // Whether the driver passes received bytes on at once while the port is open.
    bool lowLatency() const { return lowLatency_; }

    // The transfer that gets the notifications (null for none). Its lifetime is the caller's:
    // reset it before the transfer goes away.
    void setTransfer(link::CloneTransfer* transfer) { transfer_ = transfer; }
    // Called once the port has closed itself after a failure, with the detail text.
    void setFailureHandler(std::function<void(const QString&)> handler) {
        failureHandler_ = std::move(handler);
    }

    // link::ClonePort
    int read(std::span<std::uint8_t> buffer) override;
    int write(std::span<const std::uint8_t> bytes) override;
    void flushOutput() override;
    void flushInput() override;
    bool takeLineError() override;
    bool enableNotifications() override;
    void disableNotifications() override;

private:
    void onReadyRead();
    void onError(int error);
    void closeAfterFailure();
    bool readLineErrorCounters(unsigned long& total) const;

    std::unique_ptr<QObject> context_; // runs the deferred close after a failure
    std::unique_ptr<PortDevice> port_;
    int signalDepth_ = 0; // inside one of the port's signals: the port is not deleted then
    QString device_;
    QString openedAs_; // canonical path, as registered among the program's open devices
    LineSettings settings_;
    link::CloneTransfer* transfer_ = nullptr;
    std::function<void(const QString&)> failureHandler_;
    bool notifying_ = false;
    bool failing_ = false;
    QString failureDetail_;
    unsigned long lineErrorCount_ = 0;
    LowLatencySwitchFactory makeLowLatencySwitch_;
    std::unique_ptr<LowLatencySwitch> lowLatencySwitch_;
    LowLatencyRequest lowLatencyRequest_;
    bool lowLatency_ = false;
};

// The second line of "Cannot access communications port" when the device has gone.
QString LineClosedDetail(const QString& device);

// The message for a failed open: "COM2: Device in use." for a numbered port, the device's
// name otherwise; a permission failure adds how to get access.
QString PortOpenMessage(const QString& displayName, const QString& device,
                        const PortOpenResult& result);

} // namespace zelmora::platform
