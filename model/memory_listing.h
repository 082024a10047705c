#pragma once
// The text of the printed memory list: a title with the file name, an empty line, a banner,
// the column header, a rule, and one line for each programmed channel 1 to 80.
//
// A channel line, by character position:
//    0-4   channel label, right-aligned          26-28  tone mode: "   ", "E  ", "ED ", "DCS"
//    6-13  receive frequency (a 7-character      30-31  paging mode: "  ", "TP", "P ", "C "
//          text is followed by a blank)          33     "S" when skipped on scan
//    14    offset: " ", "-", "+", "/"            35     "M" when masked (not in use)
//    15-19 separate transmit frequency's MHz     37-41  alpha tag, left-aligned
//          unit digit and kHz, else blanks       43-    the channel's comment (memories only)
//    21-25 "[023]" DCS code or " 88.5" tone
//
// Lines are UTF-8 (the comments are converted from the document's Windows-1252).

#include "model/radio_document.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

// The longest line a listing may hold.
inline constexpr std::size_t kMaxListingLine = 2496;

// Nothing when a line exceeds the limit (the caller then shows "Out of memory").
// `fileName` is the document's file name without directory, UTF-8.
std::optional<std::vector<std::string>> BuildMemoryListing(const RadioDocument& document,
                                                           std::string_view fileName);

// The line of one channel, or nothing when it has no record or is not programmed.
std::optional<std::string> FormatPrintLine(const RadioDocument& document, int channel);

} // namespace zelmora
