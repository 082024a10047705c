#pragma once
// The differences between the image written to the radio and the image read back from it, in
// the words of the document diff ("1-05 receive frequency: 146.520 -> 147.000", the written
// value first); bytes no named field covers by their offset. Only the images are compared: the
// names and comments a file keeps beside the image never reach the radio.

#include "model/radio_document.h"

#include <string>
#include <vector>

namespace zelmora {

// Empty when the images are the same.
std::vector<std::string> ImageDifferences(const RadioDocument& written, const RadioDocument& radio);

} // namespace zelmora
