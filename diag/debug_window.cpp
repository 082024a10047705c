/*
 * Sends diagnostic lines to a list window through one slot, which gets its title, line limit and
 * placement at construction.
 */
#include "diag/debug_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace zelmora::diag {

// A 1920 by 1080 screen at 0,0 gives left 957, top 510, width 960, height 540.
QRect DebugWindowPlacement(QRect screen) {
    const int width = screen.width() / 2;
    const int height = screen.height() / 2;
    return {screen.left() + width - 3, screen.top() + height - 30, width, height};
}

namespace {

QRect PrimaryScreenPlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? DebugWindowPlacement(screen->geometry()) : QRect();
}

} // namespace

DebugWindow::DebugWindow()
    : slot_(QStringLiteral("Debug"), kDebugLines, PrimaryScreenPlacement()) {}

void DebugWindow::print(const std::string& line) {
    slot_.addLine(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
}

void DebugWindow::close() {
    slot_.close();
}

} // namespace zelmora::diag
