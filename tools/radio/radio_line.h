#pragma once
// The stand-in's end of the clone cable. On POSIX systems it is the master side of a
// pseudo-terminal whose slave device the program opens as its serial port; everything that
// touches the operating system lives in posix_pty_line.cpp, so a port to another system replaces
// that one file.

#include "tools/radio/deadline.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace zelmora::standin {

enum class LineStatus {
    Ok,
    ProgramClosed, // the program has closed the device
    TimedOut,      // the deadline passed first
    Failed,        // a system call failed; errorText() says why
};

class RadioLine {
public:
    virtual ~RadioLine() = default;

    // The device the program opens, e.g. /dev/pts/3.
    virtual const std::string& devicePath() const = 0;

    // Waits until the program has the device open.
    virtual LineStatus waitForProgram(const Deadline& deadline) = 0;
    // Waits until bytes from the program can be read; ProgramClosed when it closes the device.
    virtual LineStatus waitForInput(const Deadline& deadline) = 0;
    // Reads what is waiting without blocking. Returns the count read, 0 when nothing waits or the
    // program has closed the device, nothing on a failure.
    virtual std::optional<std::size_t> readAvailable(std::span<std::uint8_t> buffer) = 0;
    // Writes all bytes, waiting while the program's receive queue is full.
    virtual LineStatus writeAll(std::span<const std::uint8_t> bytes, const Deadline& deadline) = 0;
    // Bytes written that the program has not read yet, when that can be told.
    virtual std::optional<std::size_t> unreadByProgram() = 0;
    // Closes the line: the program sees a hang-up, and bytes it has not read are lost.
    virtual void hangUp() = 0;

    virtual const std::string& errorText() const = 0;
};

// Opens a new line in raw mode (no echo, no line editing, 8 data bits, 9600 baud, 2 stop bits).
// Returns nothing and sets `error` when that fails.
std::unique_ptr<RadioLine> OpenRadioLine(std::string& error);

// Waits until the user presses Enter on standard input. Failed (with `error`) when standard input
// is closed or unreadable.
LineStatus WaitForEnterKey(const Deadline& deadline, std::string& error);

// Keeps the process alive when the reader of its standard output goes away.
void IgnoreBrokenPipes();

} // namespace zelmora::standin
