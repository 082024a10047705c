#include "cli/channel_argument.h"

#include "model/channel_numbering.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace zelmora::cli {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::optional<int> ParseChannelArgument(const RadioDocument& document, std::string_view text) {
    const std::string lower = Lower(text);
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
    int number = 0;
    const auto [end, error] = std::from_chars(lower.data(), lower.data() + lower.size(), number);
    if (error == std::errc() && end == lower.data() + lower.size()) {
        if (number >= kFirstMemory && number <= kLastScanLimit) {
            return number;
        }
        return std::nullopt;
    }
    // Labels follow the bank table, so they are looked up in this document.
    for (int channel = kFirstMemory; channel <= kLastScanLimit; ++channel) {
        if (Lower(ChannelLabel(document, channel)) == lower) {
            return channel;
        }
    }
    return std::nullopt;
}

} // namespace zelmora::cli
