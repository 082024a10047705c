/*
 * Builds one channel's list line, starting from the label and adding the other cells only when the
 * record exists and is programmed. Most cells come from the record, but the skip and mask marks
 * come from the document's bitmaps.
 */
#include "model/channel_list_line.h"

#include "model/channel_numbering.h"
#include "model/frequency_text.h"

#include <array>
#include <string_view>

namespace zelmora {
namespace {

// The stored value is the index, so the order is fixed by the record: direction 1 shows "-", 3
// shows "±".
constexpr std::array<std::string_view, 4> kDirectionMarks{"", "-", "+", "\u00B1"};
constexpr std::array<std::string_view, 4> kPagingMarks{"", "TP", "P", "C"};
constexpr std::array<std::string_view, 4> kToneMarks{"", "E", "ED", "DCS"};

} // namespace

std::string FormatListLine(const RadioDocument& document, int channel) {
    std::string line = ChannelLabel(document, channel);
    const std::optional<ConstMemoryChannel> record = ChannelAt(document, channel);
    if (!record || !record->programmed()) {
        return line;
    }
    // Each field is two bits wide, so the tables cover every stored value.
    const auto mark = [](const auto& table, int value) {
        return table[static_cast<std::size_t>(value)];
    };
    line += '\t';
    line += FormatFrequency(record->rxFrequency());
    line += mark(kDirectionMarks, record->offsetDirection());
    line += '\t';
    line += mark(kPagingMarks, record->pagingMode());
    line += '\t';
    line += mark(kToneMarks, record->toneMode());
    line += '\t';
    // An empty mark still gets its tab, which keeps the alpha tag in the seventh column.
    line += IsChannelSkipped(document, channel) ? "S" : "";
    line += '\t';
    line += IsChannelInUse(document, channel) ? "" : "M";
    line += '\t';
    line += record->alphaTag();
    return line;
}

} // namespace zelmora
