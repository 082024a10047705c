/*
 * Turns a serial driver's low-latency flag on and later puts it back. LowLatencyRequest works
 * through the LowLatencySwitch interface and remembers between enable and restore whether it made
 * the change. DeviceLowLatencySwitch picks the ioctl implementation for a Linux descriptor,
 * otherwise one that reports nothing, which makes enable return false.
 */
#include "platform/serial/low_latency.h"

#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace zelmora::platform {

bool LowLatencyRequest::enable(LowLatencySwitch& driver) {
    // Cleared first, so that the early returns below leave restore with nothing to undo.
    turnedOn_ = false;
    const std::optional<bool> on = driver.isOn();
    if (!on) {
        return false;
    }
    if (*on) {
        return true; // someone else's setting: left alone on close
    }
    if (!driver.set(true)) {
        return false;
    }
    // Recorded before the mode is read back, so restore still sends the switch-off when the driver
    // accepted the request but does not report the mode as on.
    turnedOn_ = true;
    // Some drivers take the flags and ignore the bit.
    return driver.isOn().value_or(false);
}

void LowLatencyRequest::restore(LowLatencySwitch& driver) {
    if (turnedOn_) {
        driver.set(false);
        turnedOn_ = false;
    }
}

namespace {

#ifdef __linux__
class LinuxLowLatencySwitch final : public LowLatencySwitch {
public:
    explicit LinuxLowLatencySwitch(int fd) : fd_(fd) {}

    std::optional<bool> isOn() override {
        serial_struct serial{};
        if (::ioctl(fd_, TIOCGSERIAL, &serial) != 0) {
            return std::nullopt;
        }
        return (serial.flags & ASYNC_LOW_LATENCY) != 0;
    }

    bool set(bool on) override {
        serial_struct serial{};
        // TIOCSSERIAL hands over the whole structure, so the current values are read first and a
        // single bit is changed; sending the zeroed structure would overwrite the other settings.
        if (::ioctl(fd_, TIOCGSERIAL, &serial) != 0) {
            return false;
        }
        if (on) {
            serial.flags |= ASYNC_LOW_LATENCY;
        } else {
            serial.flags &= ~ASYNC_LOW_LATENCY;
        }
        return ::ioctl(fd_, TIOCSSERIAL, &serial) == 0;
    }

private:
    int fd_;
};
#endif

class SilentLowLatencySwitch final : public LowLatencySwitch {
public:
    std::optional<bool> isOn() override { return std::nullopt; }
    bool set(bool) override { return false; }
};

} // namespace

std::unique_ptr<LowLatencySwitch> DeviceLowLatencySwitch([[maybe_unused]] int handle) {
#ifdef __linux__
    if (handle >= 0) {
        return std::make_unique<LinuxLowLatencySwitch>(handle);
    }
#endif
    return std::make_unique<SilentLowLatencySwitch>();
}

} // namespace zelmora::platform
