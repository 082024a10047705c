#include "session/documents.h"

namespace zelmora {

bool Documents::takeOverWorkBuffer() {
    if (workBuffer == currentDocument)
        return false;
    currentDocument = workBuffer;
    markModified();
    return true;
}

} // namespace zelmora
