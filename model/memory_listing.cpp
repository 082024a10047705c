/*
 * Turns programmed channel records into lines of fixed columns under a title and a header.
 * FormatPrintLine looks the channel up and appends the columns strictly left to right, so a helper
 * with nothing to show returns blanks of its column's width. BuildMemoryListing calls it for each
 * channel number in turn, leaves out those that give nothing, and checks the line lengths last.
 */
#include "model/memory_listing.h"

#include "model/channel_fields.h"
#include "model/channel_numbering.h"
#include "model/cp1252.h"
#include "model/frequency_text.h"

#include <array>
#include <cstdio>
#include <string>

namespace zelmora {
namespace {

constexpr std::array<char, 4> kOffsetMarks{' ', '-', '+', '/'};
constexpr std::array<std::string_view, 4> kToneModeTexts{"   ", "E  ", "ED ", "DCS"};
constexpr std::array<std::string_view, 4> kPagingTexts{"  ", "TP", "P ", "C "};

// For single columns only: snprintf cuts the text at 63 characters. The values pass through C
// varargs, so a std::string has to come in as c_str().
std::string Formatted(const char* format, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

std::string SeparateTxText(ConstMemoryChannel record) {
    if (record.offsetDirection() != kOffsetSeparateTx) {
        return "     ";
    }
    // The MHz unit digit and the kHz of the transmit frequency.
    const long kilohertz = (static_cast<long>(record.shiftOrTx()) / 100) % 10000;
    // Frequencies count units of 10 Hz: 14652000 / 100 is 146520 kHz, % 10000 leaves 6520, and the
    // text is "6.520".
    return Formatted("%01ld.%03ld", kilohertz / 1000, kilohertz % 1000);
}

std::string ToneValueText(ConstMemoryChannel record) {
    const std::string dcs = DcsCodeText(record.dcsIndex());
    const std::string tone = CtcssToneText(record.toneIndex());
    if (record.toneMode() == kToneDcs && !dcs.empty()) {
        return "[" + dcs + "]";
    }
    if ((record.toneMode() == kToneEncode || record.toneMode() == kToneEncodeDecode) &&
        !tone.empty()) {
        return Formatted("%5s", tone.c_str());
    }
    return "     ";
}

} // namespace

std::optional<std::string> FormatPrintLine(const RadioDocument& document, int channel) {
    const auto found = ChannelAt(document, channel);
    if (!found || !found->programmed()) {
        return std::nullopt;
    }
    const ConstMemoryChannel record = *found;
    // Width and precision are both 5: a shorter label is padded, a longer one cut, so the columns
    // after it do not move.
    std::string line = Formatted("%5.5s", ChannelLabel(document, channel).c_str());
    line += ' ';
    const std::string rx = FormatFrequency(record.rxFrequency());
    line += rx;
    if (rx.size() == 7) {
        line += ' ';
    }
    // The direction is a two-bit field, 0 to 3, so it cannot run past the four marks. The tone and
    // paging modes below index their tables on the same ground.
    line += kOffsetMarks[static_cast<std::size_t>(record.offsetDirection())];
    line += SeparateTxText(record);
    line += ' ';
    line += ToneValueText(record);
    line += kToneModeTexts[static_cast<std::size_t>(record.toneMode())];
    line += ' ';
    line += kPagingTexts[static_cast<std::size_t>(record.pagingMode())];
    line += ' ';
    line += IsChannelSkipped(document, channel) ? 'S' : ' ';
    line += ' ';
    line += IsChannelInUse(document, channel) ? ' ' : 'M';
    line += ' ';
    line += Formatted("%-5.5s", record.alphaTag().c_str());
    line += ' ';
    if (const auto slot = ChannelSlot(channel)) {
        line += Cp1252ToUtf8(document.channelComment(*slot));
    }
    return line;
}

std::optional<std::vector<std::string>> BuildMemoryListing(const RadioDocument& document,
                                                           std::string_view fileName) {
    std::vector<std::string> lines;
    lines.push_back("Zelmora file: " + std::string(fileName));
    lines.emplace_back();
    lines.push_back(std::string(31, '-') + "Memories" + std::string(32, '-'));
    lines.emplace_back(" #    Rx      Tx     Tone     Pg S M Alpha    Comment");
    lines.emplace_back(71, '-');
    for (int channel = kFirstMemory; channel <= kLastScanLimit; ++channel) {
        if (auto line = FormatPrintLine(document, channel)) {
            lines.push_back(std::move(*line));
        }
    }
    // Sizes are UTF-8 bytes, not characters. One line over the limit discards the whole listing,
    // and the title counts too, so a very long file name can cause it.
    for (const auto& line : lines) {
        if (line.size() > kMaxListingLine) {
            return std::nullopt;
        }
    }
    return lines;
}

} // namespace zelmora
