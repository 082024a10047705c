/*
 * Fills in and reads the descriptive header at the front of a radio document. The sizes and
 * offsets written come from the same constants that lay out the document, so the header agrees
 * with the real layout.
 */
#include "model/rdf_header.h"

#include <algorithm>

namespace zelmora {

void WriteNewHeader(RadioDocument& document) {
    auto* bytes = document.data();
    // The magic's view has an explicit length of 4, so its closing zero byte is copied too.
    std::copy(hdr::kMagicValue.begin(), hdr::kMagicValue.end(), bytes + hdr::kMagic);
    std::copy(hdr::kModelCodeValue.begin(), hdr::kModelCodeValue.end(), bytes + hdr::kModelCode);
    document.setU32(hdr::kVersion, hdr::kVersionValue);
    document.setU32(hdr::kFileLength, static_cast<std::uint32_t>(kDocumentSize));
    // Clearing the whole field first removes leftovers of a longer name: the 13 characters written
    // next are followed by 27 zero bytes.
    std::fill_n(bytes + hdr::kRadioTypeName, hdr::kRadioTypeNameSize, std::uint8_t{0});
    std::copy(hdr::kRadioTypeNameValue.begin(), hdr::kRadioTypeNameValue.end(),
              bytes + hdr::kRadioTypeName);
    document.setU16(hdr::kChannelCount, static_cast<std::uint16_t>(kChannelSlots));
    document.setU16(hdr::kSummarySize, static_cast<std::uint16_t>(doc::kSummarySize));
    document.setU16(hdr::kNameSize, static_cast<std::uint16_t>(doc::kNameSize));
    document.setU16(hdr::kCommentSize, static_cast<std::uint16_t>(doc::kCommentSize));
    document.setU32(hdr::kSummaryOffset, static_cast<std::uint32_t>(doc::kSummaries));
    document.setU32(hdr::kNameOffset, static_cast<std::uint32_t>(doc::kNames));
    document.setU32(hdr::kCommentOffset, static_cast<std::uint32_t>(doc::kComments));
    document.setU32(hdr::kImageOffset, static_cast<std::uint32_t>(doc::kImage));
}

std::string RadioTypeName(const RadioDocument& document) {
    return document.text(hdr::kRadioTypeName, hdr::kRadioTypeNameSize);
}

} // namespace zelmora
