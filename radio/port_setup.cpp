#include "radio/port_setup.h"

#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/serial/serial_link.h"
#include "radio/modal_delay.h"
#include "radio/port_dialog.h"
#include "radio/transfer_trace.h"

#include <optional>

namespace zelmora::radio {

namespace {

const QString kComKey = QStringLiteral("Com");
const QString kComDeviceKey = QStringLiteral("ComDevice");
const QString kSerialTraceKey = QStringLiteral("SerialTrace");

void StoreChoice(platform::Profile& profile, const platform::PortSelection& old,
                 const platform::PortSelection& chosen) {
    const platform::PortProfileValues before = platform::ProfileValuesFor(old);
    const platform::PortProfileValues after = platform::ProfileValuesFor(chosen);
    // A failed write is not reported: the port is open all the same.
    if (after.com != before.com) {
        profile.write(kComKey, after.com);
    }
    if (after.comDevice != before.comDevice) {
        profile.write(kComDeviceKey, after.comDevice);
    }
}

} // namespace

void LoadPortSelection(const platform::Profile& profile) {
    platform::CurrentPortSelection() =
        platform::PortSelectionFromProfile(profile.read(kComKey), profile.read(kComDeviceKey));
    SerialTraceOn() = profile.read(kSerialTraceKey, QStringLiteral("0")).trimmed() == "1";
}

int OpenPortShowingErrors(QWidget* owner, const QString& settings) {
    platform::SerialOpenHooks hooks;
    hooks.showError = [owner](const QString& message) {
        platform::showMessage(owner, message, QString(), platform::MessageIcon::None);
    };
    hooks.settleDelay = [owner](int milliseconds) {
        RunModalDelay(owner, static_cast<std::uint16_t>(milliseconds));
    };
    return platform::OpenSerialPort(settings, hooks) ? 1 : 0;
}

int SetupSerialPort(QWidget* owner, const QString& settings, platform::Profile& profile) {
    for (;;) {
        PortDialog dialog(platform::CurrentPortSelection());
        dialog.setSerialTrace(SerialTraceOn());
        const std::optional<platform::PortSelection> chosen = dialog.choose(owner);
        if (!chosen) {
            return platform::IsSerialPortOpen() ? 1 : 0;
        }
        if (dialog.serialTrace() != SerialTraceOn()) {
            SerialTraceOn() = dialog.serialTrace();
            profile.write(kSerialTraceKey,
                          SerialTraceOn() ? QStringLiteral("1") : QStringLiteral("0"));
        }

        const bool wasOpen = platform::IsSerialPortOpen();
        const platform::PortSelection old = platform::CurrentPortSelection();
        std::optional<platform::LineSettings> kept;
        if (const platform::SerialPort* port = platform::OpenedSerialPort()) {
            kept = port->settings();
        }
        platform::CloseSerialPort();

        platform::CurrentPortSelection() = *chosen;
        if (chosen->isNone() || OpenPortShowingErrors(owner, settings) == 1) {
            if (*chosen != old) {
                StoreChoice(profile, old, *chosen);
            }
            return platform::IsSerialPortOpen() ? 1 : 0;
        }

        // The reason has been shown; back to the port that was open, then the dialog again.
        platform::CurrentPortSelection() = old;
        if (wasOpen && kept) {
            platform::ReopenSerialPort(*kept);
        }
    }
}

} // namespace zelmora::radio
