#pragma once
// The main window (objectName "FT3000MainWin"): the menu and the settings panel that fills it.
// Fixed size, no maximise; closing asks whether to save changes.

#include <QHash>
#include <QMainWindow>

class QAction;

namespace zelmora {
class UndoHistory;
}

namespace zelmora::shell {

struct App;

// The main window's object name, by which a later start finds it.
inline constexpr const char* kMainWindowName = "FT3000MainWin";

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The menu runs its commands on `app`.
    explicit MainWindow(App& app);
    ~MainWindow() override;

    // The menu item of a command, or null (the debug items exist only after insertDebugItems).
    QAction* commandAction(int command) const;
    // Adds the diagnostic commands to the File menu, just before "E&xit".
    void insertDebugItems();
    // The Edit menu's items: "&Undo <step>" and "&Redo <step>", each enabled when there is a
    // step and `available` (false while a command and its dialogs run).
    void showUndoState(const UndoHistory& history, bool available);
    // A panel change not yet in the document: Undo takes it in and back, so it can be undone,
    // and nothing can be redone after it.
    void showPanelChangePending();
    // The recently used files in the File menu, above "E&xit", most recent first.
    void showRecentFiles(const QStringList& files);
    // The widget the panel is created in.
    QWidget* clientArea() const { return client_; }
    // Fixes the window's size around the panel, hiding the panel's border of `border` pixels.
    void fitToPanel(QWidget* panel, int border);

signals:
    // The window has been closed for good (the save-changes prompt let it).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void buildMenu();
    QAction* addCommand(QMenu* menu, const char* text, int command, QAction* before = nullptr);

    App& app_;
    QWidget* client_;
    QMenu* fileMenu_ = nullptr;
    QList<QAction*> recentFiles_; // the items, then their separator
    QHash<int, QAction*> actions_;
};

} // namespace zelmora::shell
