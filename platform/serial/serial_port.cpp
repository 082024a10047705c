/*
 * Opens one serial device, sets up its line, carries a transfer's bytes over it and reports line
 * errors and the loss of the device. open() registers the device in a set shared by the program's
 * ports, applies the settings and connects the device's signals last; close() undoes this in
 * reverse. Incoming data runs from the device's signal through onReadyRead() to the transfer,
 * which gets calls only between enableNotifications() and disableNotifications(). A fatal error
 * takes a longer path: onError() marks the port as failing, and closeAfterFailure() closes it from
 * the event loop and then tells the transfer and the failure handler.
 */
#include "platform/serial/serial_port.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QSet>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace zelmora::platform {

namespace {

// Devices open in this program, so that a second open is told apart from another program's.
QSet<QString>& OpenDevices() {
    // Shared by the SerialPort objects of the process and not locked, so ports are to be opened
    // and closed on one thread.
    static QSet<QString> devices;
    return devices;
}

// Resolves links, so that two names of one device give the same key: a link pointing to
// /dev/ttyUSB0 and /dev/ttyUSB0 itself both become /dev/ttyUSB0. A name that resolves to no
// existing file comes back empty from Qt, and the name as given then serves as the key.
QString CanonicalDevice(const QString& device) {
    const QFileInfo info(device);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

#ifdef Q_OS_UNIX
// stat() follows links, so a link to a serial device passes, while a plain file or a folder does
// not.
bool IsCharacterDevice(const QString& device) {
    struct stat st {};
    return ::stat(QFile::encodeName(device).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

// errno is looked at only after access() has failed, because a successful call leaves an older
// value in it. A failure for another reason, such as a missing file, does not count as lacking
// permission.
bool LacksPermission(const QString& device) {
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && errno == EACCES;
}

// Empty when the device cannot be examined or its group number has no entry; PortOpenMessage()
// then gives the general advice. The name is copied out at once because getgrgid() returns storage
// that a later call may overwrite.
QString DeviceGroup(const QString& device) {
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0) {
        return {};
    }
    const struct group* group = ::getgrgid(st.st_gid);
    return group != nullptr ? QString::fromLocal8Bit(group->gr_name) : QString();
}
#endif

// Turns the device's error into the program's own. PermissionError covers both a port held by
// another program and a user without rights, so on Unix the rights are checked separately: a
// device the user may read and write stays InUse, one refused with EACCES becomes NoPermission.
PortOpenResult Classify([[maybe_unused]] const QString& device, PortDevice::SerialPortError error,
                        const QString& detail) {
    PortOpenResult result{PortOpenError::Other, detail};
    switch (error) {
    case PortDevice::DeviceNotFoundError:
    case PortDevice::UnsupportedOperationError:
        result.error = PortOpenError::Unsupported;
        break;
    case PortDevice::PermissionError:
        result.error = PortOpenError::InUse;
#ifdef Q_OS_UNIX
        if (LacksPermission(device)) {
            result.error = PortOpenError::NoPermission;
        }
#endif
        break;
    default:
        break;
    }
    return result;
}

// Counts how many signal handlers are on the stack; close() reads the count to decide whether the
// device may be deleted at once. It is a count and not a flag because handlers can nest: leaving
// the inner one takes it from 2 to 1, still inside a signal. The counter is a member of
// SerialPort, so that object must outlive the handler.
struct SignalScope {
    explicit SignalScope(int& depth) : depth_(depth) { ++depth_; }
    ~SignalScope() { --depth_; }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;
    int& depth_;
};

} // namespace

SerialPort::SerialPort(LowLatencySwitchFactory lowLatencySwitch)
    : context_(std::make_unique<QObject>()), makeLowLatencySwitch_(std::move(lowLatencySwitch)) {}

SerialPort::~SerialPort() {
    close();
}

PortOpenResult SerialPort::open(const QString& device, const LineSettings& settings) {
    close();
    if (device.isEmpty()) {
        return {PortOpenError::Unsupported, QStringLiteral("no device named")};
    }
    // Looked up after the close() above, so opening the same device again through this object is
    // not refused as AlreadyOpen.
    const QString canonical = CanonicalDevice(device);
    if (OpenDevices().contains(canonical)) {
        return {PortOpenError::AlreadyOpen, {}};
    }
#ifdef Q_OS_UNIX
    if (!QFileInfo::exists(device)) {
        return {PortOpenError::NoSuchDevice, QStringLiteral("No such device")};
    }
    if (!IsCharacterDevice(device)) {
        return {PortOpenError::NotASerialDevice, QStringLiteral("Not a serial device")};
    }
#endif

    port_ = std::make_unique<PortDevice>();
    port_->setPortName(device);
    if (!port_->open(QIODevice::ReadWrite)) {
        // The error and its text are read before the device object is destroyed.
        const PortOpenResult result = Classify(device, port_->error(), port_->errorString());
        port_.reset();
        return result;
    }
    device_ = device;
    OpenDevices().insert(canonical);
    // Kept instead of being worked out again on closing: once the device is unplugged its path no
    // longer resolves, and the entry could not be found under the same key.
    openedAs_ = canonical;
    // Must be cleared before apply(), which refuses to work while isOpen() is false, and isOpen()
    // is false as long as failing_ is set.
    failing_ = false;
    failureDetail_.clear();
    notifying_ = false;

    if (!apply(settings)) {
        // Copied before close(), which gives up the device object that holds the text.
        const QString detail = port_->errorString();
        close();
        return {PortOpenError::Unsupported, detail};
    }
    // On a pseudo-terminal these fail with UnsupportedOperationError: harmless there.
    port_->setRequestToSend(true);
    port_->setDataTerminalReady(true);
    port_->clearError();
#ifdef Q_OS_UNIX
    lowLatencySwitch_ = makeLowLatencySwitch_(static_cast<int>(port_->handle()));
#else
    lowLatencySwitch_ = makeLowLatencySwitch_(-1);
#endif
    // Stays false when there is no switch for this device or the request is not granted; the port
    // works either way.
    lowLatency_ = lowLatencySwitch_ != nullptr && lowLatencyRequest_.enable(*lowLatencySwitch_);

#ifdef ZELMORA_WIN32_SERIAL
    port_->setReadyReadHandler([this] { onReadyRead(); });
    port_->setErrorHandler([this](PortDevice::SerialPortError error) { onError(error); });
#else
    // Connected only now, so errors raised by the setup above do not reach onError().
    QObject::connect(port_.get(), &PortDevice::readyRead, port_.get(), [this] { onReadyRead(); });
    QObject::connect(port_.get(), &PortDevice::errorOccurred, port_.get(),
                     [this](PortDevice::SerialPortError error) { onError(error); });
#endif
    // The driver's count may already stand above zero, so the present total becomes the baseline.
    // With 3 errors counted before, only a total other than 3 is news. Where no counter can be
    // read, the 0 stays.
    lineErrorCount_ = 0;
    readLineErrorCounters(lineErrorCount_);
    return {};
}

bool SerialPort::apply(const LineSettings& settings) {
    if (!isOpen()) {
        return false;
    }
    // Stored before the device is asked, so settings() returns the latest request even when it was
    // refused.
    settings_ = settings;
    const bool ok = port_->setBaudRate(settings.baudRate) && port_->setParity(settings.parity) &&
                    port_->setDataBits(settings.dataBits) &&
                    port_->setStopBits(settings.stopBits) &&
                    port_->setFlowControl(PortDevice::NoFlowControl);
    // A device that does not support line settings, such as a pseudo-terminal, is still usable, so
    // that one error is not a failure.
    if (!ok && port_->error() != PortDevice::UnsupportedOperationError) {
        return false;
    }
    port_->clearError();
    return true;
}

void SerialPort::close() {
    notifying_ = false;
    if (!port_) {
        return;
    }
    if (port_->isOpen()) {
        port_->blockSignals(true); // nothing of the closing reaches a transfer
        port_->setRequestToSend(false);
        port_->setDataTerminalReady(false);
        if (lowLatencySwitch_) {
            // The switch was made from the port's handle, so the mode is given back while the port
            // is still open.
            lowLatencyRequest_.restore(*lowLatencySwitch_);
        }
        port_->close();
    }
    lowLatencySwitch_.reset();
    lowLatency_ = false;
    OpenDevices().remove(openedAs_);
    openedAs_.clear();
    device_.clear();
    if (signalDepth_ > 0) {
        // Still on the stack of its own signal: deleted once the event loop runs again.
#ifdef ZELMORA_WIN32_SERIAL
        QMetaObject::invokeMethod(
            context_.get(), [device = port_.release()] { delete device; }, Qt::QueuedConnection);
#else
        port_.release()->deleteLater();
#endif
    } else {
        port_.reset();
    }
}

bool SerialPort::isOpen() const {
    // False from the moment a fatal error is seen, although the device is closed only later from
    // the event loop. Reads and writes in between are thus refused.
    return port_ && port_->isOpen() && !failing_;
}

int SerialPort::read(std::span<std::uint8_t> buffer) {
    if (!isOpen() || buffer.empty()) {
        return 0;
    }
    const qint64 n =
        port_->read(reinterpret_cast<char*>(buffer.data()), static_cast<qint64>(buffer.size()));
    // A closed port, an empty buffer, no data and a read error all give 0; the loss of the device
    // is reported through onError() instead.
    return n > 0 ? static_cast<int>(n) : 0;
}

int SerialPort::write(std::span<const std::uint8_t> bytes) {
    if (!isOpen()) {
        return -1;
    }
    const qint64 n = port_->write(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qint64>(bytes.size()));
    // Out now rather than when the event loop next runs: the radio is waiting for it.
    port_->flush();
    // The result may be smaller than the number of bytes given. -1 means a closed port or an
    // error, 0 that nothing was taken.
    return n > 0 ? static_cast<int>(n) : (n == 0 ? 0 : -1);
}

void SerialPort::flushOutput() {
    if (isOpen()) {
        port_->clear(PortDevice::Output);
    }
}

void SerialPort::flushInput() {
    if (isOpen()) {
        port_->clear(PortDevice::Input);
        // Discards what is still buffered or has come in since the clear.
        port_->readAll();
    }
}

// Errors since the last call are reported together: with 2 remembered and a total of 5 it returns
// true and remembers 5, and the next call returns false unless the total has changed again.
bool SerialPort::takeLineError() {
    if (!isOpen()) {
        return false;
    }
    unsigned long total = 0;
    if (!readLineErrorCounters(total) || total == lineErrorCount_) {
        return false;
    }
    lineErrorCount_ = total;
    return true;
}

bool SerialPort::readLineErrorCounters([[maybe_unused]] unsigned long& total) const {
#ifdef Q_OS_LINUX
    serial_icounter_struct counters{};
    if (::ioctl(static_cast<int>(port_->handle()), TIOCGICOUNT, &counters) != 0) {
        return false;
    }
    // One sum is enough, as callers only ask whether anything changed: 2 framing errors, 1 parity
    // error and 1 break give 4.
    total =
        static_cast<unsigned long>(counters.frame) + static_cast<unsigned long>(counters.parity) +
        static_cast<unsigned long>(counters.overrun) +
        static_cast<unsigned long>(counters.buf_overrun) + static_cast<unsigned long>(counters.brk);
    return true;
#elif defined(ZELMORA_WIN32_SERIAL)
    total = port_->lineErrorCount();
    return true;
#else
    return false;
#endif
}

bool SerialPort::enableNotifications() {
    if (!isOpen()) {
        return false;
    }
    // Only sets a flag. A readyRead that came earlier was dropped by onReadyRead() and is not
    // repeated here.
    notifying_ = true;
    return true;
}

void SerialPort::disableNotifications() {
    notifying_ = false;
}

void SerialPort::onReadyRead() {
    const SignalScope scope(signalDepth_);
    if (!notifying_ || transfer_ == nullptr || failing_) {
        return;
    }
    // The transfer may stop its notifications or close the port in this call, which is why the
    // conditions are tested again before the counters are read through port_.
    transfer_->onBytesWaiting();
    // A line error counted by the driver comes with the bytes it spoiled.
    if (notifying_ && transfer_ != nullptr && !failing_) {
        unsigned long total = 0;
        // lineErrorCount_ is left alone here, so takeLineError() can still report the same error;
        // until that is called, onLineError() comes again with the next readyRead.
        if (readLineErrorCounters(total) && total != lineErrorCount_) {
            transfer_->onLineError();
        }
    }
}

void SerialPort::onError(int error) {
    const SignalScope scope(signalDepth_);
    switch (static_cast<PortDevice::SerialPortError>(error)) {
    case PortDevice::ReadError:
    case PortDevice::WriteError:
    case PortDevice::ResourceError:
        break;
    default:
        // Not supported here, time-outs, errors of a single call: nothing to end.
        if (port_) {
            port_->clearError();
        }
        return;
    }
    if (failing_ || !port_) {
        return; // on a pseudo-terminal the error repeats until the port is closed
    }
    failing_ = true;
    // Not the system's words: when the line closes they are whatever errno last held
    // ("Inappropriate ioctl for device" from a pseudo-terminal's modem-line call).
    failureDetail_ = LineClosedDetail(device_);
    // Closed from the event loop, not from inside the port's own signal.
    QMetaObject::invokeMethod(
        context_.get(), [this] { closeAfterFailure(); }, Qt::QueuedConnection);
}

void SerialPort::closeAfterFailure() {
    if (!failing_) {
        return; // closed (and perhaps opened again) by its owner meanwhile
    }
    // Taken before close(), which clears notifying_. The detail is copied because a callback may
    // open the port again, and open() empties failureDetail_.
    const bool tell = notifying_ && transfer_ != nullptr;
    const QString detail = failureDetail_;
    close();
    // Cleared ahead of the callbacks: if one of them opens the port again and that opening fails
    // in turn, its own mark must not be wiped out afterwards.
    failing_ = false;
    if (tell) {
        transfer_->onPortFailure(detail.toStdString());
    }
    // Called whether or not a transfer was listening, and after the transfer has been told.
    if (failureHandler_) {
        failureHandler_(detail);
    }
}

QString LineClosedDetail(const QString& device) {
    return device +
           QStringLiteral(
               ": The line was closed: the device was unplugged or the other end hung up.");
}

// Builds the first line from displayName and the reason, then adds a second line with the device's
// path where the user can do something about it. A successful result gives an empty text, and
// result.detail is not shown.
QString PortOpenMessage(const QString& displayName, const QString& device,
                        const PortOpenResult& result) {
    QString reason;
    switch (result.error) {
    case PortOpenError::None:
        return {};
    case PortOpenError::InUse:
        reason = QStringLiteral("Device in use.");
        break;
    case PortOpenError::AlreadyOpen:
        reason = QStringLiteral("Device already open.");
        break;
    case PortOpenError::Unsupported:
    case PortOpenError::NoSuchDevice:
    case PortOpenError::NotASerialDevice:
        reason = QStringLiteral("Unsupported device.");
        break;
    case PortOpenError::NoPermission:
    case PortOpenError::Other:
        reason = QStringLiteral("Cannot open port.");
        break;
    }
    QString message = displayName + QStringLiteral(": ") + reason;
    // What is wrong with the name, which "Unsupported device" alone does not say.
    if (result.error == PortOpenError::NoSuchDevice) {
        message += QStringLiteral("\nThere is no device %1. Check the port's name, and that the "
                                  "cable's adapter is plugged in.")
                       .arg(device);
    } else if (result.error == PortOpenError::NotASerialDevice) {
        message += QStringLiteral("\n%1 is not a serial device. Name the device of the clone "
                                  "cable (such as /dev/ttyUSB0).")
                       .arg(device);
    }
    if (result.error == PortOpenError::NoPermission) {
#ifdef Q_OS_UNIX
        const QString group = DeviceGroup(device);
        // A device of the root group is not one a user should join a group for.
        if (!group.isEmpty() && group != QLatin1String("root")) {
            // Both names go in with one arg() call, so a percent sign followed by a digit in the
            // device's name is not taken for a placeholder. For group dialout, %2 becomes dialout
            // in both places.
            message += QStringLiteral("\nYou have no permission to use %1. To get access, add "
                                      "your user to the group \"%2\" (for example: sudo usermod "
                                      "-aG %2 $USER), then log out and in again.")
                           .arg(device, group);
        } else {
            message += QStringLiteral("\nYou have no permission to use %1. Ask your system's "
                                      "administrator for access to serial devices.")
                           .arg(device);
        }
#else
        message += QStringLiteral("\nYou have no permission to use %1.").arg(device);
#endif
    }
    return message;
}

} // namespace zelmora::platform
