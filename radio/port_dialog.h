#pragma once
// The port dialog "Setup Port": one drop-down list of the ports (see port_list.h), in whose edit
// field any other device can be typed ("COM12", "/dev/ttyUSB3"). It keeps the template's
// position. "OK" with no port chosen says "Invalid Port" and stays. The "Serial trace" check box
// turns the trace of the clone transfers on (radio/transfer_trace.h).

#include "platform/dialog.h"
#include "platform/serial/port_selection.h"
#include "radio/port_list.h"

#include <optional>
#include <vector>

namespace zelmora::radio {

inline constexpr int kIdPortList = 101;
inline constexpr int kIdSerialTrace = 102;

platform::DialogTemplate PortDialogTemplate();

class PortDialog final : public platform::Dialog {
public:
    // Lists the ports present now, with `current` selected.
    explicit PortDialog(platform::PortSelection current);
    // Lists exactly these entries (tests).
    PortDialog(platform::PortSelection current, std::vector<PortListEntry> entries);

    // Runs the dialog: the chosen port, or nothing after "Cancel" or a closed window.
    std::optional<platform::PortSelection> choose(QWidget* owner);

    bool onInit() override;
    bool onCommand(int id, platform::Notification notification) override;

    const std::vector<PortListEntry>& entries() const { return entries_; }
    // The check box's state: set before the dialog runs, read after "OK".
    void setSerialTrace(bool on) { serialTrace_ = on; }
    bool serialTrace() const { return serialTrace_; }

private:
    std::optional<platform::PortSelection> chosenFromControls() const;

    platform::PortSelection current_;
    std::vector<PortListEntry> entries_;
    std::optional<platform::PortSelection> chosen_;
    bool serialTrace_ = false;
};

} // namespace zelmora::radio
