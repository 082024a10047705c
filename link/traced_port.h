#pragma once
// A ClonePort that passes everything to another port and records the bytes and line errors in
// a SerialTrace on the way. The transfer runs on this one; notifications still come from the
// real port.

#include "link/clone_port.h"
#include "link/serial_trace.h"

namespace zelmora::link {

class TracedPort final : public ClonePort {
public:
    TracedPort(ClonePort& port, SerialTrace& trace) : port_(port), trace_(trace) {}

    int read(std::span<std::uint8_t> buffer) override;
    int write(std::span<const std::uint8_t> bytes) override;
    void flushOutput() override { port_.flushOutput(); }
    void flushInput() override { port_.flushInput(); }
    bool takeLineError() override;
    bool enableNotifications() override { return port_.enableNotifications(); }
    void disableNotifications() override { port_.disableNotifications(); }

private:
    ClonePort& port_;
    SerialTrace& trace_;
};

} // namespace zelmora::link
