#pragma once
// The documents of one run: the three buffers and the state the file commands keep in step with
// the current document. Free of widgets, so that zelmora-cli can hold the same thing.

#include "model/radio_document.h"
#include "model/undo_history.h"

#include <QByteArray>
#include <QString>

namespace zelmora {

struct DocumentState {
    QString CurrentFileName;    // without directory, shown in the title; "NONAME.RDF" when new
    QString CurrentPath;        // full path of the document's file
    bool Modified = false;      // changes not yet saved
    bool Untitled = true;       // no file yet: Save behaves as Save As
    QString DataDirectory;      // offered by the file dialogs; kept in the profile as DataDir
    QString LastDialogFileName; // the name the last Open or Save As dialog returned
    // A hash of what the file held when it was opened or last saved; empty when not known.
    // Save compares it with the file, so a change another program made is not lost unasked.
    QByteArray DiskFingerprint;
};

struct Documents {
    // The document that is open, shown and saved.
    RadioDocument currentDocument;
    // The scratch copy that dialogs, loaders and transfers work on; copied back only on success.
    RadioDocument workBuffer;
    // The copy the diagnostic comparison is made against.
    RadioDocument referenceBuffer;

    DocumentState state;
    // The undo and redo steps of the current document.
    UndoHistory history;

    // An editing operation changed the current document.
    void markModified() { state.Modified = true; }
    // Copies the work buffer over the current document when they differ; returns whether they
    // did (and then marks the document modified).
    bool takeOverWorkBuffer();

    // The current document starts a fresh history as it is now (New, Open).
    void startHistory() { history.reset(currentDocument); }
    // The current document was just saved as it is now.
    void markSaved();
    // Records the change from `before` to the current document as the step `name`; true (and
    // the document marked modified) when there was one.
    bool recordStep(std::string name, const RadioDocument& before);
    // Takes the current document one step back or forward; false when there is none. Modified
    // then says whether it differs from the state last saved or opened.
    bool undo();
    bool redo();
};

} // namespace zelmora
