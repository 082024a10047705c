#pragma once
// The line of the memory channel list for one channel 1 to 80, tab-separated:
//
//   label \t frequency+direction \t paging \t tone \t skip \t mask \t alpha tag
//
// e.g. "1-01\t146.940-\tTP\tED\tS\tM\tRPT 1". The direction mark is "-", "+", or "±" (U+00B1)
// for a separate transmit frequency; paging "TP", "P", "C"; tone "E", "ED", "DCS"; "S" when
// skipped on scan; "M" when masked (not in use); the tag is always 5 characters. A channel
// that is not programmed is its label alone. UTF-8.

#include "model/radio_document.h"

#include <string>

namespace zelmora {

std::string FormatListLine(const RadioDocument& document, int channel);

} // namespace zelmora
