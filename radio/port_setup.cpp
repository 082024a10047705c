/*
 * Connects the port dialog, the serial link and the profile. LoadPortSelection() puts the stored
 * choice into the link; SetupSerialPort() lets the user change it, opens the new port and stores
 * what changed. The link holds the current selection and trace state between calls, so the dialog
 * is filled from it and not from the profile.
 */
#include "radio/port_setup.h"

#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/serial/serial_link.h"
#include "radio/modal_delay.h"
#include "radio/port_dialog.h"

#include <optional>

namespace zelmora::radio {

namespace {

const QString kComKey = QStringLiteral("Com");
const QString kComDeviceKey = QStringLiteral("ComDevice");
const QString kSerialTraceKey = QStringLiteral("SerialTrace");

void StoreChoice(platform::Profile& profile, const platform::PortSelection& old,
                 const platform::PortSelection& chosen) {
    // The two stored values are compared one by one, so a value that both choices share is not
    // written again.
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

void LoadPortSelection(const platform::Profile& profile, platform::SerialLink& serialLink) {
    serialLink.select(
        platform::PortSelectionFromProfile(profile.read(kComKey), profile.read(kComDeviceKey)));
    // Only "1", with or without blanks around it, turns the trace on; a missing key reads as "0".
    serialLink.setTraced(profile.read(kSerialTraceKey, QStringLiteral("0")).trimmed() == "1");
}

int OpenPortShowingErrors(QWidget* owner, platform::SerialLink& serialLink,
                          const platform::PortSelection& selection,
                          const platform::LineSettings& settings) {
    platform::SerialOpenHooks hooks;
    hooks.showError = [owner](const QString& message) {
        platform::showMessage(owner, message, QString(), platform::MessageIcon::None);
    };
    hooks.settleDelay = [owner](int milliseconds) {
        RunModalDelay(owner, static_cast<std::uint16_t>(milliseconds));
    };
    return serialLink.open(selection, settings, hooks) ? 1 : 0;
}

// Repeats the dialog until a port opens, "None" is chosen or the user cancels. The result tells
// whether a port is open at the end, not whether anything changed: cancelling with the earlier
// port still open gives 1.
int SetupSerialPort(QWidget* owner, platform::SerialLink& serialLink,
                    const platform::LineSettings& settings, platform::Profile& profile) {
    for (;;) {
        // Built anew in each round, so an adapter plugged in after a failed attempt appears in the
        // list.
        PortDialog dialog(serialLink.selection());
        dialog.setSerialTrace(serialLink.traced());
        const std::optional<platform::PortSelection> chosen = dialog.choose(owner);
        if (!chosen) {
            return serialLink.isOpen() ? 1 : 0;
        }
        // The trace is set before the port is opened and stored at once, so it holds even if the
        // open fails and the user then cancels.
        if (dialog.serialTrace() != serialLink.traced()) {
            serialLink.setTraced(dialog.serialTrace());
            profile.write(kSerialTraceKey,
                          serialLink.traced() ? QStringLiteral("1") : QStringLiteral("0"));
        }

        // The open state, selection and line settings must be read before close(), as the way back
        // after a failed open needs them.
        const bool wasOpen = serialLink.isOpen();
        const platform::PortSelection old = serialLink.selection();
        std::optional<platform::LineSettings> kept;
        if (const platform::SerialPort* port = serialLink.openPort()) {
            kept = port->settings();
        }
        serialLink.close();

        // "None" opens nothing and says nothing: it is chosen all the same.
        const bool opened = OpenPortShowingErrors(owner, serialLink, *chosen, settings) == 1;
        if (opened || chosen->isNone()) {
            // The profile is touched only after success or "None"; a port that failed to open is
            // never stored.
            if (*chosen != old) {
                StoreChoice(profile, old, *chosen);
            }
            return serialLink.isOpen() ? 1 : 0;
        }

        // The reason has been shown; back to the port that was open, then the dialog again.
        serialLink.select(old);
        // The old selection is back in place first, since reopen() is given only line settings.
        // These are the ones the port had before, which may differ from `settings`.
        if (wasOpen && kept) {
            serialLink.reopen(*kept);
        }
    }
}

} // namespace zelmora::radio
