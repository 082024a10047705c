/*
 * Drives a Windows COM port with overlapped calls behind an interface like that of QSerialPort.
 * open() sets up the port and arms a wait for events; when it ends, onCommEvent() counts line
 * errors, calls the readyRead handler, which fetches the data with read(), and arms the next wait.
 * Where such waits fail, startPolling() puts a timer in their place and poll() does the same work.
 * Reads and writes share one OVERLAPPED and finish before they return, so they must not overlap.
 * Failures go through fail(), which records the error and calls the error handler but leaves the
 * port open.
 */
#include "platform/serial/win32_serial_device.h"

#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>
#include <optional>
#include <windows.h>

namespace zelmora::platform {

// The system writes to eventWait and eventMask while a wait is pending, so this struct must stay
// at its address until close() has seen that wait end.
struct Win32SerialDevice::Handles {
    HANDLE port = INVALID_HANDLE_VALUE;
    OVERLAPPED eventWait{}; // the pending WaitCommEvent
    DWORD eventMask = 0;    // what it reports
    // True from the moment WaitCommEvent is left pending until its result is collected; close()
    // relies on it to know whether there is a wait to finish.
    bool eventPending = false;
    OVERLAPPED transfer{}; // one read or write at a time, waited for at once
    std::unique_ptr<QWinEventNotifier> notifier;
    std::unique_ptr<QTimer> pollTimer; // instead of the notifier where waits fail
    int quietPolls = 0;                // polls in a row that found nothing to read
};

namespace {

// Polling looks every millisecond while bytes come and go, as the echoes of a transfer need, and
// every 20 ms once the line has been quiet for a while, so that an open port left idle does not
// wake the processor a thousand times a second.
constexpr int kBusyPollMilliseconds = 1;
constexpr int kIdlePollMilliseconds = 20;
// 200 polls 1 ms apart make about a fifth of a second of silence before the slow rate sets in.
// After that a first byte can go unnoticed for about 20 ms.
constexpr int kQuietPollsBeforeIdle = 200;

// FormatMessageW allocates the buffer itself, hence the cast of the pointer's address and the
// LocalFree. Without a text for the code the result reads like "Error 31"; text stays null then,
// which LocalFree accepts. Trimming removes the line break that system messages end with.
QString SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length > 0 ? QString::fromWCharArray(text, static_cast<int>(length))
                                 : QStringLiteral("Error %1").arg(code);
    ::LocalFree(text);
    return message.trimmed();
}

// A name that begins with two backslashes is taken as a complete path; COM12 becomes \\.\COM12
// here.
QString DevicePath(const QString& name) {
    // COM10 and above are reachable only through the device namespace; COM1 to COM9 work both
    // ways.
    return name.startsWith(QLatin1String("\\\\")) ? name : QStringLiteral("\\\\.\\") + name;
}

// What waits to be read, counting a line error (framing, parity, overrun, break) the driver
// reports with it; none when the device has gone.
std::optional<COMSTAT> ReadStatus(HANDLE port, unsigned long& lineErrors) {
    // ClearCommError also resets the error flags, so an error is not counted again by the next
    // call. Several flags found together add only 1: the count shows that something went wrong,
    // not how many bytes were spoiled.
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(port, &errors, &status)) {
        return std::nullopt;
    }
    if (errors & (CE_FRAME | CE_RXPARITY | CE_OVERRUN | CE_RXOVER | CE_BREAK)) {
        ++lineErrors;
    }
    return status;
}

// Waits for an overlapped call that did not complete at once; false when it failed.
bool Complete(HANDLE port, OVERLAPPED& overlapped, BOOL started, DWORD& done) {
    // GetLastError() still belongs to the call that produced `started`; no other system call may
    // come between the two.
    if (!started && ::GetLastError() != ERROR_IO_PENDING) {
        return false;
    }
    // Also used when the call completed at once, because this is where the byte count comes from.
    return ::GetOverlappedResult(port, &overlapped, &done, TRUE) != 0;
}

} // namespace

// handles_ exists from here on, so the methods use it unchecked; a closed device is one whose port
// is INVALID_HANDLE_VALUE.
Win32SerialDevice::Win32SerialDevice() : handles_(std::make_unique<Handles>()) {}

Win32SerialDevice::~Win32SerialDevice() {
    close();
}

void Win32SerialDevice::setPortName(const QString& name) {
    name_ = name;
}

bool Win32SerialDevice::isOpen() const {
    return handles_->port != INVALID_HANDLE_VALUE;
}

void Win32SerialDevice::setError(SerialPortError error, unsigned long systemError) {
    error_ = error;
    errorString_ = systemError != 0 ? SystemMessage(systemError) : QString();
}

void Win32SerialDevice::clearError() {
    error_ = NoError;
    errorString_.clear();
}

// The mode argument is ignored: the port is opened for reading and writing.
bool Win32SerialDevice::open(int) {
    close();
    const std::wstring path = DevicePath(name_).toStdWString();
    // Share mode 0 keeps the port exclusive. FILE_FLAG_OVERLAPPED is required by the OVERLAPPED
    // that the reads, writes and event waits pass.
    HANDLE port = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            setError(DeviceNotFoundError, code);
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            // A COM port opens once: access denied means another program has it.
            setError(PermissionError, code);
            break;
        default:
            setError(OpenError, code);
            break;
        }
        return false;
    }
    // Stored before the setup, because applyState() works on this handle and close() needs it to
    // undo a setup that fails.
    handles_->port = port;
    // A read returns at once with what the driver holds; nothing waits in ReadFile.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    // Limits a write to 5 seconds whatever its length, as the per-byte multiplier stays 0.
    // Complete() waits without a limit of its own and depends on this.
    timeouts.WriteTotalTimeoutConstant = 5000;
    if (!::SetCommTimeouts(port, &timeouts) || !applyState() ||
        !::SetCommMask(port, EV_RXCHAR | EV_ERR | EV_BREAK)) {
        // Fetched before close(), whose own system calls would replace the code.
        const DWORD code = ::GetLastError();
        close();
        setError(UnsupportedOperationError, code);
        return false;
    }
    ::PurgeComm(port, PURGE_RXCLEAR | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_TXABORT);
    // Manual-reset events that start unsignalled: they stay set until ResetEvent, which is why
    // each overlapped call is preceded by one.
    handles_->eventWait.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    handles_->transfer.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    handles_->notifier = std::make_unique<QWinEventNotifier>(handles_->eventWait.hEvent);
    QObject::connect(handles_->notifier.get(), &QWinEventNotifier::activated,
                     [this](HANDLE) { onCommEvent(); });
    lineErrors_ = 0;
    clearError();
    // Comes last because it needs the events and the notifier, and may call a handler straight
    // away if something has already arrived.
    armEventWait();
    return true;
}

void Win32SerialDevice::close() {
    Handles& h = *handles_;
    if (h.port == INVALID_HANDLE_VALUE) {
        return;
    }
    h.notifier.reset();
    h.pollTimer.reset();
    ::SetCommMask(h.port, 0); // ends the pending WaitCommEvent
    ::CancelIo(h.port);
    // Waits until the cancelled wait has really ended. Without this the system could still write
    // to eventWait and eventMask after they have been cleared for the next opening.
    if (h.eventPending) {
        DWORD done = 0;
        ::GetOverlappedResult(h.port, &h.eventWait, &done, TRUE);
        h.eventPending = false;
    }
    ::CloseHandle(h.port);
    h.port = INVALID_HANDLE_VALUE;
    for (OVERLAPPED* overlapped : {&h.eventWait, &h.transfer}) {
        if (overlapped->hEvent != nullptr) {
            ::CloseHandle(overlapped->hEvent);
        }
        *overlapped = OVERLAPPED{};
    }
}

// Writes the complete line state from the stored members. The present state is read first so that
// the fields not set here keep the driver's values.
bool Win32SerialDevice::applyState() {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(handles_->port, &dcb)) {
        return false;
    }
    dcb.BaudRate = static_cast<DWORD>(baudRate_);
    dcb.ByteSize = static_cast<BYTE>(dataBits_);
    switch (parity_) {
    case NoParity:
        dcb.Parity = NOPARITY;
        break;
    case EvenParity:
        dcb.Parity = EVENPARITY;
        break;
    case OddParity:
        dcb.Parity = ODDPARITY;
        break;
    case SpaceParity:
        dcb.Parity = SPACEPARITY;
        break;
    case MarkParity:
        dcb.Parity = MARKPARITY;
        break;
    }
    // Without parity the check is switched off as well, so the driver has no parity errors to
    // report.
    dcb.fParity = parity_ == NoParity ? FALSE : TRUE;
    dcb.StopBits = stopBits_ == OneStop          ? ONESTOPBIT
                   : stopBits_ == OneAndHalfStop ? ONE5STOPBITS
                                                 : TWOSTOPBITS;
    dcb.fBinary = TRUE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE; // a line error is counted, not a reason to stop every call
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    return ::SetCommState(handles_->port, &dcb) != 0;
}

// On a closed port the value is only stored, and open() applies it. On an open one the line is set
// up again at once; a refused value stays stored. The setters for parity, data bits and stop bits
// work the same way.
bool Win32SerialDevice::setBaudRate(qint32 rate) {
    baudRate_ = rate;
    return !isOpen() || applyState();
}

bool Win32SerialDevice::setParity(Parity parity) {
    parity_ = parity;
    return !isOpen() || applyState();
}

bool Win32SerialDevice::setDataBits(DataBits bits) {
    dataBits_ = bits;
    return !isOpen() || applyState();
}

bool Win32SerialDevice::setStopBits(StopBits bits) {
    stopBits_ = bits;
    return !isOpen() || applyState();
}

bool Win32SerialDevice::setFlowControl(FlowControl) {
    return true; // always off: applyState() sets no flow control
}

// Unlike the line settings this is not remembered: on a closed port it does nothing and returns
// false.
bool Win32SerialDevice::setRequestToSend(bool on) {
    return isOpen() && ::EscapeCommFunction(handles_->port, on ? SETRTS : CLRRTS) != 0;
}

bool Win32SerialDevice::setDataTerminalReady(bool on) {
    return isOpen() && ::EscapeCommFunction(handles_->port, on ? SETDTR : CLRDTR) != 0;
}

// Asks the driver for its queue first and requests no more than that, so the call does not wait
// for data. With room for 256 bytes and 40 queued it reads 40; with none queued it returns 0
// without a ReadFile. The status query also counts line errors, so reading can raise that count.
qint64 Win32SerialDevice::read(char* data, qint64 size) {
    if (!isOpen()) {
        return -1;
    }
    Handles& h = *handles_;
    const std::optional<COMSTAT> status = ReadStatus(h.port, lineErrors_);
    if (!status) {
        fail(ResourceError);
        return -1;
    }
    const DWORD wanted = static_cast<DWORD>(std::min<qint64>(size, status->cbInQue));
    if (wanted == 0) {
        return 0;
    }
    ::ResetEvent(h.transfer.hEvent);
    DWORD done = 0;
    if (!Complete(h.port, h.transfer, ::ReadFile(h.port, data, wanted, nullptr, &h.transfer),
                  done)) {
        fail(ReadError);
        return -1;
    }
    return static_cast<qint64>(done);
}

qint64 Win32SerialDevice::write(const char* data, qint64 size) {
    if (!isOpen()) {
        return -1;
    }
    Handles& h = *handles_;
    pollBusy(); // the answer to what goes out is awaited at once
    ::ResetEvent(h.transfer.hEvent);
    DWORD done = 0;
    if (!Complete(h.port, h.transfer,
                  ::WriteFile(h.port, data, static_cast<DWORD>(size), nullptr, &h.transfer),
                  done)) {
        fail(WriteError);
        return -1;
    }
    // Fewer bytes than asked for when the write timeout ran out first.
    return static_cast<qint64>(done);
}

bool Win32SerialDevice::clear(int directions) {
    if (!isOpen()) {
        return false;
    }
    DWORD flags = 0;
    // The abort flags also end calls in progress in that direction, besides emptying the driver's
    // buffer.
    if (directions & Input) {
        flags |= PURGE_RXCLEAR | PURGE_RXABORT;
    }
    if (directions & Output) {
        flags |= PURGE_TXCLEAR | PURGE_TXABORT;
    }
    return ::PurgeComm(handles_->port, flags) != 0;
}

// Reads and drops until nothing is left: 600 queued bytes go as 256, 256 and 88, and the following
// 0 ends the loop. A failed read returns -1 and ends it too.
void Win32SerialDevice::readAll() {
    char buffer[256];
    while (read(buffer, sizeof buffer) > 0) {
    }
}

void Win32SerialDevice::countLineErrors() {
    // Only the counting matters here; a device that has gone is noticed by the next read or poll.
    ReadStatus(handles_->port, lineErrors_);
}

// Loops because WaitCommEvent can succeed at once, when an event is already there; such events are
// handled on the spot until a wait is left pending. The handler may close the port, so isOpen() is
// tested before each round.
void Win32SerialDevice::armEventWait() {
    Handles& h = *handles_;
    while (isOpen()) {
        ::ResetEvent(h.eventWait.hEvent);
        h.eventMask = 0;
        if (::WaitCommEvent(h.port, &h.eventMask, &h.eventWait)) {
            // Already there: tell now, then wait again.
            if (h.eventMask & (EV_ERR | EV_BREAK)) {
                countLineErrors();
            }
            if ((h.eventMask & EV_RXCHAR) && readyRead_ && !blocked_) {
                readyRead_();
            }
            continue;
        }
        if (::GetLastError() == ERROR_IO_PENDING) {
            h.eventPending = true;
            return;
        }
        // Any other error means that the wait could not be started, which does not yet mean that
        // the device is lost; startPolling() finds out.
        startPolling();
        return;
    }
}

// Separates a port that cannot wait for events from one that has gone: if the status can still be
// read, a timer takes over, otherwise the failure is reported and no timer is started.
void Win32SerialDevice::startPolling() {
    Handles& h = *handles_;
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(h.port, &errors, &status)) {
        fail(ResourceError); // the device has gone
        return;
    }
    h.notifier.reset();
    h.pollTimer = std::make_unique<QTimer>();
    h.pollTimer->setTimerType(Qt::PreciseTimer);
    h.pollTimer->setInterval(kBusyPollMilliseconds);
    h.quietPolls = 0;
    QObject::connect(h.pollTimer.get(), &QTimer::timeout, [this] { poll(); });
    h.pollTimer->start();
}

void Win32SerialDevice::poll() {
    const std::optional<COMSTAT> status = ReadStatus(handles_->port, lineErrors_);
    if (!status) {
        fail(ResourceError);
        return;
    }
    // Tests what is queued, not what is new, so bytes the handler leaves unread are announced
    // again at the next tick.
    if (status->cbInQue > 0) {
        pollBusy();
        if (readyRead_ && !blocked_) {
            readyRead_();
        }
    } else if (handles_->quietPolls < kQuietPollsBeforeIdle &&
               ++handles_->quietPolls == kQuietPollsBeforeIdle) {
        // Reached once in a quiet stretch, when the counter goes from 199 to 200. It stops there,
        // so later quiet polls do not set the interval again.
        handles_->pollTimer->setInterval(kIdlePollMilliseconds);
    }
}

// Returns to the fast rate. While events are in use there is no timer and only the counter is
// reset. The interval is compared first because setting it restarts a running timer, which would
// push back the next poll.
void Win32SerialDevice::pollBusy() {
    Handles& h = *handles_;
    h.quietPolls = 0;
    if (h.pollTimer && h.pollTimer->interval() != kBusyPollMilliseconds) {
        h.pollTimer->setInterval(kBusyPollMilliseconds);
    }
}

void Win32SerialDevice::onCommEvent() {
    Handles& h = *handles_;
    // A notification can arrive after its wait has been dealt with; without a pending wait there
    // is no result to collect.
    if (!isOpen() || !h.eventPending) {
        return;
    }
    h.eventPending = false;
    DWORD done = 0;
    // Does not wait (FALSE), as the event has already been signalled.
    if (!::GetOverlappedResult(h.port, &h.eventWait, &done, FALSE)) {
        startPolling(); // the wait failed: the port itself may still work
        return;
    }
    // Counted before the readyRead handler runs, so the handler already sees the new total along
    // with the bytes.
    if (h.eventMask & (EV_ERR | EV_BREAK)) {
        countLineErrors();
    }
    if ((h.eventMask & EV_RXCHAR) && readyRead_ && !blocked_) {
        readyRead_(); // may close the port
    }
    if (isOpen()) {
        // Armed only after the handler has returned. Bytes that came in meanwhile are not lost:
        // WaitCommEvent then reports them at once.
        armEventWait();
    }
}

// Reads the system's error code itself, so it must be called directly after the failing call.
// blocked_ holds back the handler, but the error is still recorded.
void Win32SerialDevice::fail(SerialPortError error) {
    setError(error, ::GetLastError());
    if (errorOccurred_ && !blocked_) {
        errorOccurred_(error);
    }
}

} // namespace zelmora::platform
