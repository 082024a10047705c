#pragma once
// The content of a new document: zero bytes, the header of this radio, the factory image.

#include "model/radio_document.h"

namespace zelmora {

// Summaries, names, comments, the document comment and the spare bytes are left zero.
void MakeNewDocument(RadioDocument& document);

} // namespace zelmora
