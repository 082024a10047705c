#pragma once
// The serial port as the clone transfers see it: a non-blocking byte pipe with an error word and
// a switch for its notifications. The real one lives in platform/serial (SerialPort on
// QSerialPort); tests use a scripted one.

#include <cstdint>
#include <span>

namespace zelmora::link {

class ClonePort {
public:
    virtual ~ClonePort() = default;

    // Reads up to buffer.size() bytes that are waiting, without blocking. Returns the number read;
    // 0 or a negative value means nothing was read.
    virtual int read(std::span<std::uint8_t> buffer) = 0;
    // Hands the bytes to the port. Returns how many it took (fewer than given, or a negative
    // value, when the port could not take them all).
    virtual int write(std::span<const std::uint8_t> bytes) = 0;
    // Drops what was handed to the port and has not gone out yet.
    virtual void flushOutput() = 0;
    // Drops what has arrived and has not been read yet.
    virtual void flushInput() = 0;
    // Reads and clears the port's error word: true when a line error (parity, framing, overrun,
    // break) happened since the last call. Also clears pending line-error events.
    virtual bool takeLineError() = 0;
    // Starts delivering "bytes waiting", "line error" and "port failed" to the transfer that
    // drives the port. Returns false when the port cannot be used (not open, gone).
    virtual bool enableNotifications() = 0;
    // Stops those deliveries; nothing arrives at the transfer until they are enabled again.
    virtual void disableNotifications() = 0;
};

} // namespace zelmora::link
