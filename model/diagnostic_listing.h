#pragma once
// The lines of the diagnostic commands: the hex listing of a document's image and the bytes in
// which two images differ.

#include "model/radio_document.h"

#include <string>
#include <vector>

namespace zelmora {

// "List of current doc (size = 3924):", 246 lines of 16 bytes ("%03X: " and the bytes, a dash
// between the eighth and ninth; the last line runs into the spare bytes after the image), then
// the first three bytes of the four VFO records, of the fifth record and of image bytes 722-724.
// 253 lines in all.
std::vector<std::string> ListDocumentLines(const RadioDocument& document);

// "Compare current (C) to reference (R):", then "%03X:%cC=%02X R=%02X" for each differing image
// byte; the mark is "-" at 709, "*" at 784, 813, 1289 and 1342, else a blank.
std::vector<std::string> ReferenceCompareLines(const RadioDocument& current,
                                               const RadioDocument& reference);

} // namespace zelmora
