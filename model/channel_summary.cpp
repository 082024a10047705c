/*
 * Derives the summary table from the in-use bits, the skip states, the channel records and the
 * tone table. The old table is wiped and then rebuilt memory by memory, so changes made directly
 * to a summary are lost at the next run. Scan limits get no summary.
 */
#include "model/channel_summary.h"

#include "model/channel_numbering.h"
#include "model/rdf_header.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <utility>

namespace zelmora {
namespace {

// All values are in units of 10 Hz: 14500000 with a shift of 60000 and direction minus gives
// 14440000. For a separate transmit frequency the same field holds the frequency itself, and an
// unknown direction counts as simplex.
std::int32_t TransmitFrequency(std::int32_t rx, std::int32_t shiftOrTx, int direction) {
    switch (direction) {
    case kOffsetMinus:
        return rx - shiftOrTx;
    case kOffsetPlus:
        return rx + shiftOrTx;
    case kOffsetSeparateTx:
        return shiftOrTx;
    default:
        return rx;
    }
}

} // namespace

void BuildChannelSummaries(RadioDocument& document) {
    document.setU16(hdr::kChannelCount, static_cast<std::uint16_t>(kChannelSlots));
    // Memories not in use are skipped in the loop, so their twelve zero bytes come from this fill.
    std::fill_n(document.data() + doc::kSummaries, kChannelSlots * doc::kSummarySize,
                std::uint8_t{0});
    for (int n = kFirstMemory; n <= kLastMemory; ++n) {
        if (!IsChannelInUse(document, n)) {
            continue;
        }
        const ConstMemoryChannel record = *ChannelAt(std::as_const(document), n);
        const std::size_t at = SummaryOffset(n);
        auto flags = sum::kValid;
        if (record.toneMode() == kToneEncode) {
            flags |= sum::kToneEncode;
        } else if (record.toneMode() == kToneEncodeDecode) {
            flags |= sum::kToneEncode | sum::kToneDecode;
        }
        if (IsChannelSkipped(document, n)) {
            flags |= sum::kSkip;
        }
        // Direction 2 (plus) adds 0x20, so a memory in use with tone encode and plus shift has
        // flags 0x23.
        flags |= static_cast<std::uint8_t>(record.offsetDirection() << sum::kOffsetShift);
        document.setU8(at + sum::kFlags, flags);
        const std::int32_t rx = record.rxFrequency();
        document.setU32(at + sum::kRxFrequency, static_cast<std::uint32_t>(rx));
        document.setU32(at + sum::kTxFrequency,
                        static_cast<std::uint32_t>(
                            TransmitFrequency(rx, record.shiftOrTx(), record.offsetDirection())));
        // As an unsigned value a negative index would become huge, so the one comparison below
        // covers both ends of the table.
        const auto toneIndex = static_cast<std::size_t>(record.toneIndex());
        document.setU16(at + sum::kTone, toneIndex < CtcssToneTable.size()
                                             ? CtcssToneTable[toneIndex]
                                             : sum::kUnknownTone);
    }
}

} // namespace zelmora
