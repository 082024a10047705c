/*
 * Blocks the caller in a nested event loop that a one-shot timer ends.
 */
#include "radio/modal_delay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zelmora::radio {

int RunModalDelay(QWidget* /*owner*/, std::uint16_t milliseconds) {
    if (milliseconds == 0) {
        return 1;
    }
    if (QCoreApplication::instance() == nullptr) {
        return 0;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    // The timeout is delivered from inside this loop, so quit() cannot come before the loop runs.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return 1;
}

} // namespace zelmora::radio
