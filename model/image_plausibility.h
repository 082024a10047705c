#pragma once
// A second look at a received image after its checksum byte matched. The checksum is one byte,
// so line noise passes it about once in 256 reads; these rules catch most such images. Every
// image this program writes passes them (the bank allocation always stores 70 memories, the
// channel forms store frequencies as decimal digits).
//
//   - the seven bank sizes add up to 70 and the last bank in use is 0 to 6;
//   - in every programmed record of the channel table (Home, memories, scan limits) the receive
//     frequency, and the transmit frequency of a separate-transmit record, hold only the
//     digits 0 to 9.

#include "model/radio_document.h"

#include <string>
#include <vector>

namespace zelmora {

// What looks damaged, one line each ("Bank sizes add up to 93, not 70."); empty when the image
// looks like one a radio sends.
std::vector<std::string> ImplausibleParts(const RadioDocument& document);

} // namespace zelmora
