#pragma once
// The program's serial port, held for the whole run: which port is chosen (PortNumber, or a
// device path), whether it is open, and opening and closing it. The program owns one link and
// hands it to the commands and dialogs that use the port; the port dialog and its profile
// writing belong to the GUI, this is what it builds on.

#include "platform/serial/line_settings.h"
#include "platform/serial/low_latency.h"
#include "platform/serial/port_selection.h"
#include "platform/serial/serial_port.h"

#include <QString>
#include <functional>

namespace zelmora::platform {

struct SerialOpenHooks {
    // Shows a failure to open ("COM2: Device in use."). The GUI shows it in a message box
    // without a caption of its own; unset: nothing is shown.
    std::function<void(const QString& message)> showError;
    // The settling wait after the port has been set up, during which the program takes no
    // input (the GUI's RunModalDelay). Unset: a plain sleep.
    std::function<void(int milliseconds)> settleDelay;
};

inline constexpr int kPortSettleMilliseconds = 200;

class SerialLink {
public:
    explicit SerialLink(LowLatencySwitchFactory lowLatencySwitch = DeviceLowLatencySwitch);
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;
    ~SerialLink(); // closes the port

    // The chosen port (PortNumber and device).
    const PortSelection& selection() const { return selection_; }
    // Chooses a port without opening it (the open port, if any, stays as it is).
    void select(const PortSelection& selection) { selection_ = selection; }

    // Closes the open port, chooses `selection` and opens it with `settings`, RTS and DTR on,
    // then waits kPortSettleMilliseconds. True when the port is now open. With no port chosen
    // returns false and shows nothing.
    bool open(const PortSelection& selection, const LineSettings& settings,
              const SerialOpenHooks& hooks = {});
    // Opens the chosen port again with settings kept from before (no delay, nothing shown).
    bool reopen(const LineSettings& settings);
    // Drops RTS and DTR and closes; nothing happens when no port is open.
    void close();
    bool isOpen() const;
    // An identifier of the open port (a new one for every opening), or -1 when none is open.
    int id() const;
    // The open port for the clone transfers, or null when none is open.
    SerialPort* openPort();

    // Whether the program's clone transfers over this link write a serial trace.
    bool traced() const { return traced_; }
    void setTraced(bool on) { traced_ = on; }

private:
    bool openChosen(const LineSettings& settings, PortOpenResult& result);

    PortSelection selection_;
    SerialPort port_;
    int id_ = -1;
    int nextId_ = 0;
    bool traced_ = false;
};

} // namespace zelmora::platform
