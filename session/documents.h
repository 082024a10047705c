#pragma once
// The documents of one run: the three buffers and the state the file commands keep in step with
// the current document. Free of widgets, so that zelmora-cli can hold the same thing.

#include "model/radio_document.h"

#include <QString>

namespace zelmora {

struct DocumentState {
    QString CurrentFileName;    // without directory, shown in the title; "NONAME.RDF" when new
    QString CurrentPath;        // full path of the document's file
    bool Modified = false;      // changes not yet saved
    bool Untitled = true;       // no file yet: Save behaves as Save As
    QString DataDirectory;      // offered by the file dialogs; kept in the profile as DataDir
    QString LastDialogFileName; // the name the last Open or Save As dialog returned
};

struct Documents {
    // The document that is open, shown and saved.
    RadioDocument currentDocument;
    // The scratch copy that dialogs, loaders and transfers work on; copied back only on success.
    RadioDocument workBuffer;
    // The copy the diagnostic comparison is made against.
    RadioDocument referenceBuffer;

    DocumentState state;

    // An editing operation changed the current document.
    void markModified() { state.Modified = true; }
    // Copies the work buffer over the current document when they differ; returns whether they
    // did (and then marks the document modified).
    bool takeOverWorkBuffer();
};

} // namespace zelmora
