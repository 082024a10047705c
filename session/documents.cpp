/*
 * Keeps the current document, its Modified flag and the undo history in step, so callers need not
 * set the flag themselves after these calls.
 */
#include "session/documents.h"

#include <utility>

namespace zelmora {

bool Documents::takeOverWorkBuffer() {
    if (workBuffer == currentDocument)
        return false;
    currentDocument = workBuffer;
    markModified();
    return true;
}

void Documents::markSaved() {
    state.Modified = false;
    history.markSaved(currentDocument);
}

bool Documents::recordStep(std::string name, const RadioDocument& before) {
    // An unchanged document adds no step and leaves Modified as it was.
    if (!history.record(std::move(name), before, currentDocument))
        return false;
    markModified();
    return true;
}

bool Documents::undo() {
    const RadioDocument* restored = history.undo();
    if (!restored)
        return false;
    currentDocument = *restored;
    // Undo can set the flag as well as clear it: undoing the one step made since a save clears it,
    // undoing a step made before that save sets it.
    state.Modified = !history.atSavedState();
    return true;
}

bool Documents::redo() {
    const RadioDocument* restored = history.redo();
    if (!restored)
        return false;
    currentDocument = *restored;
    state.Modified = !history.atSavedState();
    return true;
}

} // namespace zelmora
