#pragma once
// The radio-specific bytes a write can take from a template file (a radio data file read from
// the user's own radio): image bytes 0 and 1 and the 16-bit value at 776-777. Bytes 776 and 777
// lie inside the checksum, bytes 0 and 1 outside it.

#include "model/radio_document.h"

namespace zelmora::link {

// Copies the template bytes from the template image into the destination image.
void ApplyTemplate(CloneImage destination, ConstCloneImage templateImage);

} // namespace zelmora::link
