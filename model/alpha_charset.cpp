#include "model/alpha_charset.h"

#include <algorithm>

namespace zelmora {

char AlphaSymbol(std::uint8_t code) {
    return code <= kAlphaHighestDecoded ? AlphaCharset[code] : '?';
}

std::optional<std::uint8_t> AlphaCode(char c) {
    const auto position = AlphaCharset.find(c);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(position);
}

std::string AlphaDecodeFixed(std::span<const std::uint8_t> source) {
    std::string text;
    text.reserve(source.size());
    for (const auto code : source) {
        text += AlphaSymbol(code);
    }
    return text;
}

std::string AlphaDecodeTerminated(std::span<const std::uint8_t> source) {
    const auto end = std::find(source.begin(), source.end(), kAlphaEndMark);
    return AlphaDecodeFixed(source.first(static_cast<std::size_t>(end - source.begin())));
}

void AlphaEncodeFixed(std::span<std::uint8_t> destination, std::string_view text) {
    for (std::size_t i = 0; i < destination.size(); ++i) {
        destination[i] = i < text.size() ? AlphaCode(text[i]).value_or(kAlphaBlank) : kAlphaBlank;
    }
}

void AlphaEncodeTerminated(std::span<std::uint8_t> destination, std::string_view text) {
    if (destination.empty()) {
        return;
    }
    const std::size_t codes = std::min(text.size(), destination.size() - 1);
    for (std::size_t i = 0; i < codes; ++i) {
        destination[i] = AlphaCode(text[i]).value_or(kAlphaBlank);
    }
    destination[codes] = kAlphaEndMark;
    std::fill(destination.begin() + static_cast<std::ptrdiff_t>(codes) + 1, destination.end(),
              std::uint8_t{0});
}

} // namespace zelmora
