/*
 * Creates the main window with the panel inside it, and takes the two down in the opposite order.
 */
#include "shell/app.h"

#include "shell/main_panel.h"
#include "shell/main_window.h"

namespace zelmora::shell {

App::App(platform::Profile profileIn) : profile(std::move(profileIn)) {}

App::~App() {
    destroyWindows();
}

QWidget* App::ownerWindow() const {
    return mainWindow_.get();
}

void App::createWindows() {
    mainWindow_ = std::make_unique<MainWindow>(*this);
    panel_ = std::make_unique<MainPanel>(*this);
    // The panel is created in the main window's client area, so the main window has to exist
    // first.
    panel_->createModeless(mainWindow_->clientArea());
    if (QWidget* panelWidget = panel_->widget()) {
        mainWindow_->fitToPanel(panelWidget, panel_->borderWidth());
        panelWidget->show();
    }
}

void App::destroyPanel() {
    if (panel_)
        panel_->destroy();
    panel_.reset();
}

void App::destroyWindows() {
    // The panel goes first because it sits in the main window's client area. Both pointers end up
    // null, so the destructor can run this again after an earlier call.
    destroyPanel();
    mainWindow_.reset();
}

bool App::takeOverWorkBuffer() {
    if (workBuffer == currentDocument)
        return false;
    currentDocument = workBuffer;
    markModified();
    return true;
}

} // namespace zelmora::shell
