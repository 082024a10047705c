#pragma once
// The application's state for the whole run: the three document buffers, the document state, the
// settings read from the profile at start, the debug flag and the windows. Every command and
// dialog of the program is handed this object.

#include "model/radio_document.h"
#include "platform/profile.h"
#include "shell/profile_settings.h"

#include <QString>
#include <memory>

class QWidget;

namespace zelmora::shell {

class MainWindow;
class MainPanel;

// What the file commands keep in step with the current document.
struct DocumentState {
    QString CurrentFileName;    // without directory, shown in the title; "NONAME.RDF" when new
    QString CurrentPath;        // full path of the document's file
    bool Modified = false;      // changes not yet saved
    bool Untitled = true;       // no file yet: Save behaves as Save As
    QString DataDirectory;      // offered by the file dialogs; kept in the profile as DataDir
    QString LastDialogFileName; // the name the last Open or Save As dialog returned
};

class App {
public:
    explicit App(platform::Profile profile = platform::Profile());
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The document that is open, shown and saved.
    RadioDocument currentDocument;
    // The scratch copy that dialogs, loaders and transfers work on; copied back only on success.
    RadioDocument workBuffer;
    // The copy the diagnostic comparison is made against.
    RadioDocument referenceBuffer;

    DocumentState document;
    ProfileSettings settings;
    platform::Profile profile;

    bool debug = false;      // /debug on the command line: diagnostic commands and fields
    QString commandLineFile; // the file named on the command line, as written; empty for none

    MainWindow* mainWindow() const { return mainWindow_.get(); }
    MainPanel* panel() const { return panel_.get(); }
    // The owner of the program's message boxes and dialogs (null before the window exists).
    QWidget* ownerWindow() const;

    // Creates the main window with its menu and the settings panel inside it (not shown yet).
    void createWindows();
    // The panel is gone from then on; the transfers between panel and document do nothing.
    void destroyPanel();
    void destroyWindows();

    // An editing operation changed the current document.
    void markModified() { document.Modified = true; }
    // Copies the work buffer over the current document when they differ; returns whether they
    // did (and then marks the document modified).
    bool takeOverWorkBuffer();

private:
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<MainPanel> panel_; // destroyed before the window it lives in
};

} // namespace zelmora::shell
