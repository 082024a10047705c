#pragma once
// The "Debug" window of a /debug run: made by the first diagnostic line over about the lower
// right quarter of the screen, keeping the newest 260 lines; made anew, empty, by the next line
// after the user closed it; gone at the end of the program.

#include "diag/diagnostics.h"
#include "platform/list_window.h"

#include <QRect>

namespace zelmora::diag {

inline constexpr int kDebugLines = 260;

// Left half the screen width less 3, top half the height less 30, half the screen each way.
QRect DebugWindowPlacement(QRect screen);

class DebugWindow final : public DebugOutput {
public:
    DebugWindow();
    void print(const std::string& line) override;
    platform::ListWindow* window() const { return slot_.window(); } // null while none is open
    void close();

private:
    platform::ListWindowSlot slot_;
};

} // namespace zelmora::diag
