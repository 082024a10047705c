/*
 * Opens the serial trace file of one transfer and words its failures. StartTransferTrace() makes
 * the folder, picks an unused dated name, creates the file and writes the first event, which says
 * what port the transfer runs on. When the folder or the file fails it returns null with a reason
 * that TraceProblemText() can later put into a box.
 */
#include "radio/transfer_trace.h"

#include "model/path_text.h"
#include "platform/serial/serial_port.h"
#include "platform/user_data_folder.h"

namespace zelmora::radio {

QString TraceFolder() {
    return platform::UserDataFolder() + QStringLiteral("/traces");
}

QString TraceProblemText(const QString& problem) {
    return QStringLiteral("The serial trace of this transfer could not be written:\n%1")
        .arg(problem);
}

std::unique_ptr<link::SerialTrace>
StartTransferTrace(const QString& what, const platform::SerialPort* port, QString* problem) {
    const QString folder = platform::UserDataSubfolder(QStringLiteral("traces"));
    // An empty path means the folder could not be made; the message takes its path from
    // TraceFolder(), which only builds the text.
    if (folder.isEmpty()) {
        if (problem != nullptr) {
            *problem = QStringLiteral("the folder %1 cannot be made").arg(TraceFolder());
        }
        return nullptr;
    }
    const QString file = platform::UnusedDatedFile(folder, what, QStringLiteral(".txt"));
    auto trace = std::make_unique<link::SerialTrace>(PathFromUtf8(file.toStdString()));
    if (!trace->ok()) {
        if (problem != nullptr) {
            *problem = file + QStringLiteral(": ") + QString::fromStdString(trace->error());
        }
        return nullptr;
    }
    if (port != nullptr && port->isOpen()) {
        // The program opened the port when it started or in the port set-up; it stays open.
        trace->event(
            QStringLiteral("open %1 %2 (%3)")
                .arg(port->deviceName(), platform::LineSettingsText(port->settings()), what)
                .toStdString());
    } else {
        // The trace is still returned, with this as its first event.
        trace->event(QStringLiteral("error no port open (%1)").arg(what).toStdString());
    }
    return trace;
}

} // namespace zelmora::radio
