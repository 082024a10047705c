#pragma once
// The start-up probe of the start-up benchmark (bench/startup_bench.cpp): with the environment
// variable ZELMORA_STARTUP_PROBE set, a program reports on standard output, once its first window
// has been painted for the first time, "shown RESIDENT_KB" and ends. Header-only,
// QtCore only, so that the benchmark's reference windows use the very same report.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace zelmora::platform {

inline bool StartupProbeRequested() {
    return qEnvironmentVariableIsSet("ZELMORA_STARTUP_PROBE");
}

// The resident memory of this process in kB (Linux); 0 where it cannot be read.
inline long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // Read whole: a file of /proc reports no size, so atEnd() would hold at once.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return 0;
}

// Reports once `window` (the first window, shown) has painted itself: its first repaint of the
// whole window is the handling of its first update request.
class StartupReport final : public QObject {
public:
    explicit StartupReport(QObject* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] { // after the painting this request asks for
                std::printf("shown %ld\n", ResidentKilobytes());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};

inline void ReportStartupOnceShown(QObject* window) {
    new StartupReport(window);
}

} // namespace zelmora::platform
