#pragma once
// The program's windows: the main window and the settings panel inside it.

#include <memory>

class QWidget;

namespace zelmora::diag {
class DebugWindow;
}

namespace zelmora::shell {

struct App;
class MainWindow;
class MainPanel;

class Windows {
public:
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    MainWindow* mainWindow() const { return mainWindow_.get(); }
    MainPanel* panel() const { return panel_.get(); }
    // The owner of the program's message boxes and dialogs (null before the window exists).
    QWidget* ownerWindow() const;

    // Creates the main window with its menu and the settings panel inside it (not shown yet);
    // the menu runs its commands on `app`.
    void create(App& app);
    // The panel is gone from then on; the transfers between panel and document do nothing.
    void destroyPanel();
    void destroy();

    // Where the diagnostic commands print; its window opens with the first line.
    diag::DebugWindow& debugWindow();
    void closeDebugWindow();

private:
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<MainPanel> panel_; // destroyed before the window it lives in
    std::unique_ptr<diag::DebugWindow> debugWindow_;
};

} // namespace zelmora::shell
