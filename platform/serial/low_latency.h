#pragma once
// Low-latency mode of a serial driver. USB serial adapters hold received bytes for a latency
// timer (16 ms on common chips) before passing them on, which the write pays once per block while
// it waits for the echo. Some drivers can be asked to pass bytes on at once; where the system
// has no such request (or the driver refuses it, as a pseudo-terminal does) nothing changes.

#include <functional>
#include <memory>
#include <optional>

namespace zelmora::platform {

// The driver's side of the request.
class LowLatencySwitch {
public:
    virtual ~LowLatencySwitch() = default;
    // Whether the driver is in low-latency mode; nothing when it does not tell.
    virtual std::optional<bool> isOn() = 0;
    // Changes only that mode; false when the driver refuses.
    virtual bool set(bool on) = 0;
};

// Turns low-latency mode on for as long as the port is open and gives the driver back as it
// was: a driver that had the mode on keeps it after the close.
class LowLatencyRequest {
public:
    // Whether the driver is in low-latency mode now.
    bool enable(LowLatencySwitch& driver);
    // Undoes what enable() changed, if anything.
    void restore(LowLatencySwitch& driver);

private:
    bool turnedOn_ = false;
};

// The switch of the open device `handle` (a file descriptor); on systems without the request,
// one that never tells.
std::unique_ptr<LowLatencySwitch> DeviceLowLatencySwitch(int handle);

// How a port gets the switch of the device it has just opened (a file descriptor, or -1 where
// the system has none).
using LowLatencySwitchFactory = std::function<std::unique_ptr<LowLatencySwitch>(int handle)>;

} // namespace zelmora::platform
