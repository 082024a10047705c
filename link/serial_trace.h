#pragma once
// A text record of one clone transfer for a bug report: every byte that went out or came in,
// with its direction and the microseconds since the trace began, and the line events around
// them (the port and its settings, errors, messages, the end).
//
//   # Zelmora serial trace
//          0 open /dev/ttyUSB0 9600,N,8,2
//       1043 out 00 4A 11 ...          up to 16 bytes a line, as one call handed them over
//       2210 in  00
//    6011221 close
//
// Lines are kept in memory and written when the buffer fills and at the end, so that tracing
// costs the transfer no system call per byte.

#include "link/monotonic_clock.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zelmora::link {

enum class TraceDirection { Out, In };

class SerialTrace {
public:
    // Creates (replaces) the file; the clock starts now.
    explicit SerialTrace(const std::filesystem::path& file,
                         MonotonicClock& clock = SystemMonotonicClock());
    ~SerialTrace(); // writes what is left and closes the file
    SerialTrace(const SerialTrace&) = delete;
    SerialTrace& operator=(const SerialTrace&) = delete;

    // False when the file could not be created; error() says why. A failed trace records nothing.
    bool ok() const { return file_ != nullptr; }
    const std::string& error() const { return error_; }

    void bytes(TraceDirection direction, std::span<const std::uint8_t> bytes);
    // One line event ("open /dev/ttyUSB0 9600,N,8,2", "error ...", "close"); line breaks in the
    // text become " / ".
    void event(std::string_view text);
    // Writes what is buffered to the file.
    void flush();
    // Writes the rest and closes the file; false when some of the trace could not be written
    // (a full disk), writeError() then says why. Nothing is recorded after it.
    bool close();
    const std::string& writeError() const { return writeError_; }

private:
    void startLine();

    std::FILE* file_ = nullptr;
    std::string error_;
    std::string writeError_;
    MonotonicClock& clock_;
    std::chrono::nanoseconds start_;
    std::string buffer_;
};

} // namespace zelmora::link
