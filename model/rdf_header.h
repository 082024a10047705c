#pragma once
// The 180-byte header at the start of a radio data file (document offsets = header offsets):
//
//   offset  width  field              value in a new document
//        0      4  file magic         "RDF" and a zero byte
//        4      4  radio model code   "3000", no terminator
//        8    u32  format version     1
//       12    u32  file length        7624
//       16     40  radio-type name    "Yaesu FT-3000", zero-padded
//       56    u16  channel count      70
//       58    u16  summary size       12
//       60    u16  name size          6
//       62    u16  comment size       32
//       64    u32  summary offset     180
//       68    u32  name offset        4964
//       72    u32  comment offset     5384
//       76    u32  image offset       1020
//       80     20  reserved           zero
//      100     80  document comment   zero-terminated, at most 79 characters
//
// The header describes its own arrays so that readers of other radio models can find them.

#include "model/radio_document.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

namespace hdr {
inline constexpr std::size_t kMagic = 0;
inline constexpr std::size_t kMagicSize = 4;
inline constexpr std::size_t kModelCode = 4;
inline constexpr std::size_t kModelCodeSize = 4;
inline constexpr std::size_t kVersion = 8;
inline constexpr std::size_t kFileLength = 12;
inline constexpr std::size_t kRadioTypeName = 16;
inline constexpr std::size_t kRadioTypeNameSize = 40;
inline constexpr std::size_t kChannelCount = 56;
inline constexpr std::size_t kSummarySize = 58;
inline constexpr std::size_t kNameSize = 60;
inline constexpr std::size_t kCommentSize = 62;
inline constexpr std::size_t kSummaryOffset = 64;
inline constexpr std::size_t kNameOffset = 68;
inline constexpr std::size_t kCommentOffset = 72;
inline constexpr std::size_t kImageOffset = 76;
inline constexpr std::size_t kReserved = 80;
inline constexpr std::size_t kReservedSize = 20;
inline constexpr std::size_t kDocumentComment = 100;
inline constexpr std::size_t kDocumentCommentSize = 80;

// The values this program writes.
inline constexpr std::string_view kMagicValue{"RDF\0", 4};
inline constexpr std::string_view kModelCodeValue = "3000";
inline constexpr std::uint32_t kVersionValue = 1;
inline constexpr std::string_view kRadioTypeNameValue = "Yaesu FT-3000";
} // namespace hdr

// Writes the header fields of a new document (offsets 0 to 79); the reserved bytes and the
// document comment are left as they are.
void WriteNewHeader(RadioDocument& document);

// The radio-type name of the header: the text up to its first zero byte, at most 40 bytes,
// as Windows-1252 bytes.
std::string RadioTypeName(const RadioDocument& document);

} // namespace zelmora
