#pragma once
// The differences between the image that was written to the radio and the image read back, one
// line for each part of the image that differs, named as the user knows it:
//
//   "Channel 1-05: offset 2080 written 14, the radio holds 15."
//   "Bank table: offset 160 written 0A, the radio holds 0B; offset 161 written ..."
//
// Offsets are image offsets in decimal, values in hexadecimal.

#include "model/radio_document.h"

#include <string>
#include <vector>

namespace zelmora {

// Empty when the images are the same. Channels are named by the written document's banks.
std::vector<std::string> ImageDifferences(const RadioDocument& written, const RadioDocument& radio);

} // namespace zelmora
