/*
 * Turns the text into a channel number by trying a fixed name, then a whole number, then the
 * labels of the given document.
 */
#include "cli/channel_argument.h"

#include "model/channel_numbering.h"
#include "model/leading_number.h"
#include "model/text_util.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace zelmora::cli {
std::optional<int> ParseChannelArgument(const RadioDocument& document, std::string_view text) {
    const std::string lower = AsciiLower(text);
    constexpr std::array<std::pair<std::string_view, int>, 5> kNamed = {{
        {"home", kHomeChannel},
        {"vfo-vhf", kVhfVfoChannel},
        {"vfo-uhf", kUhfVfoChannel},
        {"vfo-800", k800VfoChannel},
        {"vfo-sub", kSubVfoChannel},
    }};
    for (const auto& [name, channel] : kNamed) {
        if (lower == name) {
            return channel;
        }
    }
    if (const auto number = WholeNumber(lower)) {
        // Compared at full width before the cast to int, which could otherwise bring a huge number
        // into range: 4294967301 would turn into 5. A number out of range ends the search here and
        // is not tried as a label.
        if (*number > static_cast<std::uint64_t>(kLastScanLimit)) {
            return std::nullopt;
        }
        const int channel = static_cast<int>(*number);
        return channel >= kFirstMemory ? std::optional<int>(channel) : std::nullopt;
    }
    // Labels follow the bank table, so they are looked up in this document.
    for (int channel = kFirstMemory; channel <= kLastScanLimit; ++channel) {
        // Both sides are lowered, so "ps-1l" finds "PS-1L".
        if (AsciiLower(ChannelLabel(document, channel)) == lower) {
            return channel;
        }
    }
    return std::nullopt;
}

} // namespace zelmora::cli
