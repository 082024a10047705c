/*
 * Owns the main window and the panel inside it, and keeps the order between them: the window is
 * built first because the panel is created in its client area, and the panel goes first on
 * teardown. The diagnostic window stands apart. It is made on the first request, and closing it
 * keeps the object, so references handed out earlier stay valid until this owner is gone.
 */
#include "shell/windows.h"

#include "diag/debug_window.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"

namespace zelmora::shell {

Windows::Windows() = default;

Windows::~Windows() {
    destroy();
}

QWidget* Windows::ownerWindow() const {
    return mainWindow_.get();
}

void Windows::create(App& app) {
    mainWindow_ = std::make_unique<MainWindow>(app);
    panel_ = std::make_unique<MainPanel>(*this);
    panel_->createModeless(mainWindow_->clientArea());
    // The panel may have no widget after creation; the main window then stays unfitted and nothing
    // is shown.
    if (QWidget* panelWidget = panel_->widget()) {
        mainWindow_->fitToPanel(panelWidget, panel_->borderWidth());
        panelWidget->show();
    }
}

void Windows::destroyPanel() {
    if (panel_)
        panel_->destroy();
    panel_.reset();
}

// The destructor runs this again after an explicit call; by then the panel and main window
// pointers are null, so neither is torn down twice.
void Windows::destroy() {
    closeDebugWindow();
    destroyPanel();
    mainWindow_.reset();
}

diag::DebugWindow& Windows::debugWindow() {
    if (!debugWindow_)
        debugWindow_ = std::make_unique<diag::DebugWindow>();
    return *debugWindow_;
}

void Windows::closeDebugWindow() {
    if (debugWindow_)
        debugWindow_->close();
}

} // namespace zelmora::shell
