/*
 * Puts the settings panel on screen and links it to the open document. A user change sets a
 * pending flag and alters the main window's Undo item. PanelToDocument takes the controls into the
 * document and records an undo step, DocumentToPanel goes the other way, and both clear the flag.
 */
#include "shell/main_panel.h"

#include "platform/form_window.h"
#include "session/documents.h"
#include "shell/main_window.h"
#include "shell/windows.h"

#include <QMetaObject>

namespace zelmora::shell {

MainPanel::MainPanel(Windows& windows) : windows_(windows) {}

MainPanel::~MainPanel() {
    destroy();
}

// The close is queued, so it runs from the event loop once this handler has returned.
bool MainPanel::onClose() {
    // Closing the panel means closing the program; the panel itself stays, so that a Cancel in
    // the save-changes prompt leaves a working window.
    if (MainWindow* window = windows_.mainWindow())
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
    return true;
}

void MainPanel::createModeless(QWidget* parent) {
    platform::openModeless(*this, parent);
}

void MainPanel::destroy() {
    endDialog(-1); // the window goes with the form's end
}

QWidget* MainPanel::widget() const {
    return platform::windowOf(*this);
}

QWidget* MainPanel::control(int id) const {
    return platform::controlWidget(*this, id);
}

void MainPanel::changedByUser() {
    changePending_ = true;
    if (MainWindow* window = windows_.mainWindow())
        window->showPanelChangePending();
}

int MainPanel::borderWidth() const {
    return platform::borderWidthOf(*this);
}

bool PanelToDocument(Documents& documents, const Windows& windows) {
    MainPanel* panel = windows.panel();
    if (panel == nullptr)
        return false;
    // Copied before StorePanel can change the document, since the undo step needs the earlier
    // state.
    const RadioDocument before = documents.currentDocument;
    // The flag drops even if nothing is stored, for example after a box was ticked and unticked.
    panel->clearChangePending();
    if (!StorePanel(*panel, documents))
        return false;
    documents.recordStep("Panel settings", before);
    return true;
}

void DocumentToPanel(const Documents& documents, const Windows& windows) {
    if (MainPanel* panel = windows.panel()) {
        ShowInPanel(*panel, documents);
        panel->clearChangePending();
    }
}

} // namespace zelmora::shell
