#pragma once
// A second look at an image after its checksum byte matched, and before one goes out. The
// checksum is one 8-bit sum: two bytes changed by +d and -d, or a bit set in one byte and
// cleared at the same place in another, pass it. These rules look at every field whose values
// the image map bounds; every image this program writes, and the factory image, pass them.
//
//   - bank table: the seven sizes add up to 70, the last bank in use and the current bank are
//     0 to 6, the cursor of each bank in use is within its bank;
//   - every channel record (the four VFOs, Home, memories, scan limits): the receive frequency
//     and the shift (or transmit frequency) hold BCD digits 0 to 9, the CTCSS tone index is 0 to
//     38, the DCS code index 0 to 103, the page code digits 0 to 9, the alpha tag codes are in
//     the character set;
//   - the two bitmaps against the records: a channel in use has a programmed record, and the
//     skip-on-scan bit equals the skip copy in the record;
//   - the CW identification text: character codes, then the end mark, then zero bytes;
//   - the autodial memories: digit codes (0 to 15 and the dash) up to the end mark, name codes;
//   - the personal ID and page codes: digits 0 to 9;
//   - the key assignments: menu items 1 to 57; auto power-off at most 12 hours, the transmit
//     time-out at most 60 minutes.
//
// Fields stored in bits that take every value (tune step, power, paging mode, offset direction,
// the settings bit fields) cannot be wrong; bytes the program does not interpret (the
// radio-specific and identity bytes, the fifth record, the unused tail, the bits past the last
// menu item or channel) are the radio's and never count.

#include "model/radio_document.h"

#include <string>
#include <vector>

namespace zelmora {

// What looks damaged, one line each ("4-03 repeater shift: BCD digit 0xC"); empty when the
// image looks like one a radio holds.
std::vector<std::string> ImplausibleParts(const RadioDocument& document);

} // namespace zelmora
