#pragma once
// What a successful read does to the document it filled, shared by the program and the
// command-line tool: the channel names follow the alpha tags the radio holds.

#include "model/radio_document.h"

namespace zelmora::link {

// For memory channels 1 to 70: the channel name of its slot := its record's alpha tag (five
// characters, codes outside the character set as "?", trailing blanks kept).
void TakeChannelNamesFromAlphaTags(RadioDocument& document);

} // namespace zelmora::link
