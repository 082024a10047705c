#pragma once
// The main settings panel on screen: its form (shell/main_panel_form.h) in a modeless child
// window that fills the main window.

#include "shell/main_panel_form.h"

class QWidget;

namespace zelmora::shell {

class Windows;

class MainPanel final : public MainPanelForm {
public:
    explicit MainPanel(Windows& windows);
    ~MainPanel() override;

    bool onClose() override;

    // Opens the panel as a child window of `parent`; destroy() ends it and removes the window.
    void createModeless(QWidget* parent);
    void destroy();
    QWidget* widget() const;        // null before createModeless and after destroy
    QWidget* control(int id) const; // the control's widget, or null
    // The panel's thin border around its client area.
    int borderWidth() const;
    // The user changed a control since the panel and the document were last made the same.
    bool changePending() const { return changePending_; }
    void clearChangePending() { changePending_ = false; }

protected:
    void changedByUser() override;

private:
    Windows& windows_;
    bool changePending_ = false;
};

// Copies the panel into the current document; true (and Modified set) when it changed.
bool PanelToDocument(Documents& documents, const Windows& windows);
// Fills the panel from the current document.
void DocumentToPanel(const Documents& documents, const Windows& windows);

} // namespace zelmora::shell
