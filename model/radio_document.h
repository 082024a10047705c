#pragma once
// The radio data file (".rdf") is this record written whole, 7624 bytes, little-endian:
//
//   offset  length  content
//        0     180  header (see rdf_header.h)
//      180     840  70 channel summaries of 12 bytes (memory n at 180 + 12(n-1))
//     1020    3944  the clone image (3924 bytes) and 20 spare bytes kept as read
//     4964     420  70 channel names of 6 bytes (zero-terminated, at most 5 characters)
//     5384    2240  70 channel comments of 32 bytes (zero-terminated, at most 31 characters)
//
// Texts in the file are Windows-1252 bytes; the model keeps them as std::string of those bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelmora {

inline constexpr std::size_t kDocumentSize = 7624;
inline constexpr std::size_t kImageSize = 3924;
inline constexpr std::size_t kChannelSlots = 70;

namespace doc {
inline constexpr std::size_t kHeader = 0;
inline constexpr std::size_t kHeaderSize = 180;
inline constexpr std::size_t kSummaries = 180;
inline constexpr std::size_t kSummarySize = 12;
inline constexpr std::size_t kImage = 1020;
inline constexpr std::size_t kSpare = kImage + kImageSize; // 4944
inline constexpr std::size_t kSpareSize = 20;
inline constexpr std::size_t kNames = 4964;
inline constexpr std::size_t kNameSize = 6;
inline constexpr std::size_t kComments = 5384;
inline constexpr std::size_t kCommentSize = 32;
} // namespace doc

using CloneImage = std::span<std::uint8_t, kImageSize>;
using ConstCloneImage = std::span<const std::uint8_t, kImageSize>;

class RadioDocument {
public:
    RadioDocument() { bytes_.fill(0); }

    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::span<std::uint8_t, kDocumentSize> bytes() { return bytes_; }
    std::span<const std::uint8_t, kDocumentSize> bytes() const { return bytes_; }

    CloneImage image() { return CloneImage(bytes_.data() + doc::kImage, kImageSize); }
    ConstCloneImage image() const {
        return ConstCloneImage(bytes_.data() + doc::kImage, kImageSize);
    }

    // Little-endian fields at document offsets.
    std::uint8_t u8(std::size_t offset) const { return bytes_.at(offset); }
    void setU8(std::size_t offset, std::uint8_t v) { bytes_.at(offset) = v; }
    std::uint16_t u16(std::size_t offset) const;
    void setU16(std::size_t offset, std::uint16_t v);
    std::uint32_t u32(std::size_t offset) const;
    void setU32(std::size_t offset, std::uint32_t v);

    // A zero-terminated text field of `size` bytes; reading stops at the first zero or the end.
    std::string text(std::size_t offset, std::size_t size) const;
    // Writes at most size-1 bytes and the terminator; bytes after the terminator are kept.
    void setText(std::size_t offset, std::size_t size, std::string_view value);

    // Per-channel text entries, slot 0 to 69 (memory channel n has slot n-1).
    std::string channelName(int slot) const;
    void setChannelName(int slot, std::string_view name);
    std::string channelComment(int slot) const;
    void setChannelComment(int slot, std::string_view comment);
    std::span<std::uint8_t, doc::kNameSize> channelNameEntry(int slot);
    std::span<std::uint8_t, doc::kCommentSize> channelCommentEntry(int slot);

    std::string documentComment() const;
    void setDocumentComment(std::string_view comment);

    friend bool operator==(const RadioDocument&, const RadioDocument&) = default;

private:
    std::array<std::uint8_t, kDocumentSize> bytes_;
};

} // namespace zelmora
