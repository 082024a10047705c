/*
 * Forwards each read, write and error query to the wrapped port first and records the outcome
 * afterwards, so the trace holds what the port reported moving, not what the caller asked for.
 */
#include "link/traced_port.h"

#include <string>

namespace zelmora::link {

int TracedPort::read(std::span<std::uint8_t> buffer) {
    const int n = port_.read(buffer);
    if (n > 0) {
        trace_.bytes(TraceDirection::In, buffer.first(static_cast<std::size_t>(n)));
    }
    return n;
}

int TracedPort::write(std::span<const std::uint8_t> bytes) {
    const int taken = port_.write(bytes);
    if (taken > 0) {
        trace_.bytes(TraceDirection::Out, bytes.first(static_cast<std::size_t>(taken)));
    }
    // A short or failed write adds an event after the bytes that did go out. A negative result is
    // logged as 0 taken but returned to the caller unchanged.
    if (taken < static_cast<int>(bytes.size())) {
        trace_.event("error the port took " + std::to_string(taken < 0 ? 0 : taken) + " of " +
                     std::to_string(bytes.size()) + " bytes");
    }
    return taken;
}

bool TracedPort::takeLineError() {
    const bool error = port_.takeLineError();
    if (error) {
        trace_.event("error line error (parity, framing, overrun or break)");
    }
    return error;
}

} // namespace zelmora::link
