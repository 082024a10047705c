#include "model/image_difference.h"

#include "model/channel_numbering.h"
#include "model/image_map.h"

#include <cstdio>

namespace zelmora {

namespace {

struct Region {
    std::size_t start;
    std::size_t size;
    const char* name;
};

// The parts of the image outside the channel records, in offset order.
constexpr Region kRegions[] = {
    {img::kTemplateBytes, img::kTemplateBytesSize, "Template bytes"},
    {img::kFactoryText, img::kFactoryTextSize, "Factory text"},
    {img::kCwIdText, img::kCwIdTextSize, "CW identification"},
    {img::kFifthRecord, img::kChannelRecordSize, "Unused record"},
    {img::kCurrentBank, 2, "Bank table"},
    {img::kBankSize, img::kBankCount, "Bank table"},
    {img::kBankCursor, img::kBankCount, "Bank table"},
    {img::kAutodial, img::kAutodialCount* img::kAutodialEntrySize, "Autodial memories"},
    {img::kPersonalId, 4, "Paging personal ID"},
    {img::kPageCodeMemory, img::kPageCodeCount* img::kPageCodeEntrySize, "Page code memories"},
    {img::kMenuInhibit, img::kMenuInhibitSize, "Menu enables"},
    {img::kAutoPowerOff, 2, "Auto power-off and transmit time-out"},
    {img::kSettings750, 5, "Panel settings"},
    {img::kTemplateWord, img::kTemplateWordSize, "Template bytes"},
    {img::kChannelInUseBitmap, img::kBitmapSize, "Channels in use"},
    {img::kKeyAssignments, img::kKeyCount, "Key assignments"},
    {img::kSkipBitmap, img::kBitmapSize, "Skip on scan"},
    {img::kUnusedTail, img::kUnusedTailSize, "Unused tail"},
};

constexpr int kFirstRecordChannel = kSubVfoChannel;

// The name of the part that holds `offset`.
std::string PartName(const RadioDocument& document, std::size_t offset) {
    for (int channel = kFirstRecordChannel; channel <= kLastScanLimit; ++channel) {
        const std::size_t start = *ChannelRecordOffset(channel);
        if (offset >= start && offset < start + img::kChannelRecordSize) {
            return channel <= kHomeChannel ? ChannelLabel(document, channel)
                                           : "Channel " + ChannelLabel(document, channel);
        }
    }
    for (const Region& region : kRegions) {
        if (offset >= region.start && offset < region.start + region.size) {
            return region.name;
        }
    }
    return "Other settings";
}

std::string ByteDifference(std::size_t offset, std::uint8_t written, std::uint8_t radio) {
    char text[64];
    std::snprintf(text, sizeof text, "offset %zu written %02X, the radio holds %02X", offset,
                  written, radio);
    return text;
}

} // namespace

std::vector<std::string> ImageDifferences(const RadioDocument& written,
                                          const RadioDocument& radio) {
    std::vector<std::string> lines;
    const ConstCloneImage sent = written.image();
    const ConstCloneImage held = radio.image();
    std::string part;
    for (std::size_t offset = 0; offset < kImageSize; ++offset) {
        if (sent[offset] == held[offset]) {
            continue;
        }
        const std::string name = PartName(written, offset);
        if (lines.empty() || name != part) {
            if (!lines.empty()) {
                lines.back() += '.';
            }
            part = name;
            lines.push_back(name + ": " + ByteDifference(offset, sent[offset], held[offset]));
        } else {
            lines.back() += "; " + ByteDifference(offset, sent[offset], held[offset]);
        }
    }
    if (!lines.empty()) {
        lines.back() += '.';
    }
    return lines;
}

} // namespace zelmora
