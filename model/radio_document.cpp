/*
 * Gives typed access to the document's fixed byte array: little-endian numbers and zero-terminated
 * texts. Channel methods turn a slot into a field offset through CheckedSlot and then use text()
 * and setText(), while the entry methods expose the raw bytes. Offsets or slots outside the
 * document throw std::out_of_range.
 */
#include "model/radio_document.h"

#include "model/rdf_header.h"

#include <algorithm>
#include <stdexcept>

namespace zelmora {
namespace {

// Slots count from 0, so memory 70 is slot 69 and passing 70 throws.
std::size_t CheckedSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kChannelSlots)) {
        throw std::out_of_range("channel slot out of range");
    }
    return static_cast<std::size_t>(slot);
}

} // namespace

std::uint16_t RadioDocument::u16(std::size_t offset) const {
    return static_cast<std::uint16_t>(bytes_.at(offset) | (bytes_.at(offset + 1) << 8));
}

void RadioDocument::setU16(std::size_t offset, std::uint16_t v) {
    // The higher byte goes first so that a write crossing the end throws before changing anything:
    // at offset 7623, at(7624) fails and byte 7623 keeps its value. setU32 writes its upper half
    // first for the same effect.
    bytes_.at(offset + 1) = static_cast<std::uint8_t>(v >> 8);
    bytes_.at(offset) = static_cast<std::uint8_t>(v & 0xFF);
}

std::uint32_t RadioDocument::u32(std::size_t offset) const {
    return static_cast<std::uint32_t>(u16(offset)) |
           (static_cast<std::uint32_t>(u16(offset + 2)) << 16);
}

void RadioDocument::setU32(std::size_t offset, std::uint32_t v) {
    setU16(offset + 2, static_cast<std::uint16_t>(v >> 16));
    setU16(offset, static_cast<std::uint16_t>(v & 0xFFFF));
}

std::string RadioDocument::text(std::size_t offset, std::size_t size) const {
    // Subtracting instead of adding keeps a huge size from wrapping around; the first test makes
    // the subtraction valid.
    if (offset > bytes_.size() || size > bytes_.size() - offset) {
        throw std::out_of_range("text field outside the document");
    }
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto last = first + static_cast<std::ptrdiff_t>(size);
    return std::string(first, std::find(first, last, std::uint8_t{0}));
}

void RadioDocument::setText(std::size_t offset, std::size_t size, std::string_view value) {
    // A size of 0 has no room for the terminator, and size - 1 would wrap.
    if (size == 0 || offset > bytes_.size() || size > bytes_.size() - offset) {
        throw std::out_of_range("text field outside the document");
    }
    // In a 6-byte field "ABCDEFG" is cut to "ABCDE" plus the zero. Writing "AB" over "WXYZ" leaves
    // A, B, 0, Z, so equal texts can still differ in operator==, which compares all bytes.
    const std::size_t length = std::min(value.size(), size - 1);
    std::copy_n(value.begin(), length, bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    bytes_[offset + length] = 0;
}

std::string RadioDocument::channelName(int slot) const {
    return text(doc::kNames + doc::kNameSize * CheckedSlot(slot), doc::kNameSize);
}

void RadioDocument::setChannelName(int slot, std::string_view name) {
    setText(doc::kNames + doc::kNameSize * CheckedSlot(slot), doc::kNameSize, name);
}

std::string RadioDocument::channelComment(int slot) const {
    return text(doc::kComments + doc::kCommentSize * CheckedSlot(slot), doc::kCommentSize);
}

void RadioDocument::setChannelComment(int slot, std::string_view comment) {
    setText(doc::kComments + doc::kCommentSize * CheckedSlot(slot), doc::kCommentSize, comment);
}

// The span covers the whole entry, terminator and leftover bytes included, and points into this
// document. A writer that leaves no zero in it makes channelName return all 6 bytes.
std::span<std::uint8_t, doc::kNameSize> RadioDocument::channelNameEntry(int slot) {
    return std::span<std::uint8_t, doc::kNameSize>(
        bytes_.data() + doc::kNames + doc::kNameSize * CheckedSlot(slot), doc::kNameSize);
}

std::span<std::uint8_t, doc::kCommentSize> RadioDocument::channelCommentEntry(int slot) {
    return std::span<std::uint8_t, doc::kCommentSize>(
        bytes_.data() + doc::kComments + doc::kCommentSize * CheckedSlot(slot), doc::kCommentSize);
}

std::string RadioDocument::documentComment() const {
    return text(hdr::kDocumentComment, hdr::kDocumentCommentSize);
}

void RadioDocument::setDocumentComment(std::string_view comment) {
    setText(hdr::kDocumentComment, hdr::kDocumentCommentSize, comment);
}

} // namespace zelmora
