#pragma once
// A channel named on the command line: its label as the program shows it ("1-05", "PS-1L",
// case ignored), a number 1 to 80, "home", or "vfo-vhf", "vfo-uhf", "vfo-800", "vfo-sub".

#include "model/radio_document.h"

#include <optional>
#include <string_view>

namespace zelmora::cli {

std::optional<int> ParseChannelArgument(const RadioDocument& document, std::string_view text);

} // namespace zelmora::cli
