/*
 * Copies the selected channels of a merge source into consecutive memories of a radio document.
 * MergeMemories walks the source in order, filters with IsEntrySelected, and takes an entry's
 * record byte for byte when there is one; else BuildRecord composes it from the summary.
 * DefaultStartChannel, MergeRoom and the counts let a caller size the merge beforehand, since
 * MergeMemories itself writes over whatever lies from the start channel on. MergeNotes words what
 * was dropped and expects the document as the merge left it.
 */
#include "model/merge.h"

#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/frequency_bands.h"
#include "model/tone_tables.h"

#include <algorithm>

namespace zelmora {
namespace {

constexpr std::size_t kCommentMatched = 80;
constexpr std::int32_t kVhfSimplexShift = 60000;    // 600 kHz
constexpr std::int32_t kOtherSimplexShift = 500000; // 5 MHz
constexpr int kStep12_5 = 2;
constexpr std::int64_t kLargestShift = 99999999; // eight packed digits
constexpr std::size_t kNameCopied = doc::kNameSize;
constexpr std::size_t kCommentCopied = doc::kCommentSize;

bool InRadioBand(std::int32_t f) {
    return IsVhfFrequency(f) || IsUhfFrequency(f) || Is800Frequency(f);
}

// Units of 10 Hz: 144 to 148 MHz and 430 to 450 MHz, both ends included.
bool InHamBand(std::int32_t f) {
    return (f >= 14400000 && f <= 14800000) || (f >= 43000000 && f <= 45000000);
}

// Folds a to z only; bytes outside ASCII have to match exactly.
std::string FoldedUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Ends at the first zero byte, the limit or the end of the span, so an entry without a terminator
// is still read within bounds.
std::string TextUpToZero(std::span<const std::uint8_t> bytes, std::size_t limit) {
    std::string text;
    for (std::size_t i = 0; i < std::min(bytes.size(), limit) && bytes[i] != 0; ++i) {
        text += static_cast<char>(bytes[i]);
    }
    return text;
}

bool IsFree(const RadioDocument& document, int channel) {
    return !IsChannelInUse(document, channel);
}

bool FitsEightDigits(std::int64_t value) {
    return value >= 0 && value <= kLargestShift;
}

// Returns false when the transmit side could not be stored and the record was made simplex.
bool BuildRecord(MemoryChannel record, const MergeSummary& s) {
    // A reused memory must keep no bits of its former channel: the setters below change only their
    // own fields, and whatever they do not reach stays zero.
    std::fill(record.bytes().begin(), record.bytes().end(), std::uint8_t{0});
    record.setRxFrequency(s.rxFrequency);
    const int direction = (s.flags >> sum::kOffsetShift) & 3;
    std::int64_t shiftOrTx = 0;
    int stored = direction;
    switch (direction) {
    case kOffsetSimplex:
        shiftOrTx = IsVhfFrequency(s.rxFrequency) ? kVhfSimplexShift : kOtherSimplexShift;
        break;
    case kOffsetMinus:
        // Receiving on 14694000 and transmitting on 14634000 gives 60000, a shift of 600 kHz. The
        // 64-bit difference lets a negative or oversized result reach the range check intact.
        shiftOrTx = std::int64_t{s.rxFrequency} - s.txFrequency;
        break;
    case kOffsetPlus:
        shiftOrTx = std::int64_t{s.txFrequency} - s.rxFrequency;
        break;
    default:
        shiftOrTx = s.txFrequency;
        break;
    }
    if (!FitsEightDigits(shiftOrTx)) {
        // An offset pointing the other way (or too large for eight digits) cannot be stored as
        // a shift; the transmit frequency itself keeps the channel transmitting where the
        // source says.
        stored = kOffsetSeparateTx;
        // For example, an entry marked minus that receives on 14634000 and transmits on 14694000
        // gives -60000, so direction 3 is stored with 14694000.
        shiftOrTx = s.txFrequency;
    }
    bool transmitKept = true;
    if (!FitsEightDigits(shiftOrTx)) {
        // Nor does the transmit frequency fit: packed, it would read back as garbage. The
        // receive frequency alone is kept, as a simplex channel.
        stored = kOffsetSimplex;
        shiftOrTx = IsVhfFrequency(s.rxFrequency) ? kVhfSimplexShift : kOtherSimplexShift;
        transmitKept = false;
    }
    record.setOffsetDirection(stored);
    record.setShiftOrTx(static_cast<std::int32_t>(shiftOrTx));
    // A tone that is not in the table leaves index and mode at zero, so the channel has no tone.
    // Decode is tested first: an entry with both flags, or with decode alone, gets encode and
    // decode.
    const int tone = FindToneIndex(s.tone);
    if (tone >= 0) {
        record.setToneIndex(tone);
        record.setToneMode((s.flags & sum::kToneDecode)   ? kToneEncodeDecode
                           : (s.flags & sum::kToneEncode) ? kToneEncode
                                                          : kToneNone);
    }
    record.setProgrammed(true);
    // True for odd multiples of 12.5 kHz: 14601250 (146.0125 MHz) passes, while 14602500 is also a
    // multiple of 25 kHz and keeps step index 0.
    if (s.rxFrequency % 1250 == 0 && s.rxFrequency % 2500 != 0) {
        record.setTuneStep(kStep12_5);
        record.setRxref(true);
        record.setTxref(true);
    }
    return transmitKept;
}

// The first memory other than `except` with the priority mark, or 0.
int PriorityChannel(const RadioDocument& document, int except = 0) {
    for (int channel = kFirstMemory; channel <= kLastMemory; ++channel) {
        if (channel != except && ChannelAt(document, channel)->priority()) {
            return channel;
        }
    }
    return 0;
}

// The first `limit` bytes of a source entry (fewer when it is shorter), the last of them made
// the terminator; the rest of the destination entry keeps what it held.
void CopyText(std::span<std::uint8_t> destination, std::span<const std::uint8_t> source,
              std::size_t limit) {
    const std::size_t count = std::min({source.size(), limit, destination.size()});
    // An empty source entry leaves the destination as it was, and count - 1 below cannot wrap.
    if (count == 0) {
        return;
    }
    std::copy_n(source.begin(), count, destination.begin());
    destination[count - 1] = 0;
}

} // namespace

bool IsEntryAvailable(const MergeSource& source, int n) {
    const auto s = source.summary(n);
    return s && (s->flags & sum::kValid) && InRadioBand(s->rxFrequency);
}

bool IsEntrySelected(const MergeSource& source, int n, const MergeSettings& settings) {
    if (!IsEntryAvailable(source, n)) {
        return false;
    }
    if (settings.hamOnly && !InHamBand(source.summary(n)->rxFrequency)) {
        return false;
    }
    // An empty key filters nothing, even with useKey set. Otherwise the key may stand anywhere in
    // the first 80 bytes of the comment.
    if (settings.useKey && !settings.commentKey.empty()) {
        const std::string comment =
            FoldedUpper(TextUpToZero(source.commentEntry(n), kCommentMatched));
        return comment.find(FoldedUpper(settings.commentKey)) != std::string::npos;
    }
    return true;
}

int CountAvailable(const MergeSource& source) {
    int count = 0;
    for (int n = 1; n <= source.channelCount(); ++n) {
        count += IsEntryAvailable(source, n) ? 1 : 0;
    }
    return count;
}

int CountSelected(const MergeSource& source, const MergeSettings& settings) {
    int count = 0;
    for (int n = 1; n <= source.channelCount(); ++n) {
        count += IsEntrySelected(source, n, settings) ? 1 : 0;
    }
    return count;
}

// Finds the longest run of free memories. The strict comparison keeps the earliest of equal runs:
// 5 to 7 and 20 to 22 give 5. With no free memory the result is 1.
int DefaultStartChannel(const RadioDocument& document) {
    int best = 1;
    int bestLength = 0;
    for (int channel = kFirstMemory; channel <= kLastMemory;) {
        if (!IsFree(document, channel)) {
            ++channel;
            continue;
        }
        const int runStart = channel;
        while (channel <= kLastMemory && IsFree(document, channel)) {
            ++channel;
        }
        if (channel - runStart > bestLength) {
            bestLength = channel - runStart;
            best = runStart;
        }
    }
    return best;
}

// Without overwrite the count ends at the first memory in use, because a merge leaves no gaps:
// with 10 to 14 free and 15 in use, start 10 gives 5.
int MergeRoom(const RadioDocument& document, int start, bool overwrite) {
    if (overwrite) {
        return kLastMemory + 1 - start;
    }
    int room = 0;
    for (int channel = start; channel <= kLastMemory && IsFree(document, channel); ++channel) {
        ++room;
    }
    return room;
}

MergeResult MergeMemories(RadioDocument& destination, const MergeSource& source,
                          const MergeSettings& settings, int start) {
    MergeResult result;
    int d = start;
    for (int n = 1; n <= source.channelCount(); ++n) {
        if (!IsEntrySelected(source, n, settings)) {
            continue;
        }
        // Running out of memories ends the merge without an error; result.merged tells how many
        // entries went in.
        if (d > kLastMemory) {
            break;
        }
        // Has a value here, because an entry without a summary is never selected.
        const MergeSummary s = *source.summary(n);
        const auto record = ChannelAt(destination, d);
        if (!record) {
            break;
        }
        const auto whole = source.record(n);
        if (!whole.empty()) {
            std::copy(whole.begin(), whole.end(), record->bytes().begin());
            // The first priority channel wins: one the document has, else the first merged.
            if (record->priority() && PriorityChannel(destination, d) != 0) {
                // The record is a view, so this clears the mark in the destination itself. The
                // search leaves out d, whose mark the copy has just brought in.
                record->setPriority(false);
                result.priorityDropped.push_back(d);
            }
        } else if (!BuildRecord(*record, s)) {
            result.transmitDropped.push_back(d);
        }
        SetChannelInUse(destination, d, true);
        // Applied after the record write, which replaced the skip copy along with the rest; the
        // summary's flag decides even for a record copied whole.
        SetChannelSkipped(destination, d, (s.flags & sum::kSkip) != 0);
        const int slot = *ChannelSlot(d);
        CopyText(destination.channelNameEntry(slot), source.nameEntry(n), kNameCopied);
        CopyText(destination.channelCommentEntry(slot), source.commentEntry(n), kCommentCopied);
        // Reads back the name just stored, so it has to follow the copy of the name.
        SetAlphaTag(destination, d, destination.channelName(slot));
        if (result.merged == 0) {
            result.first = d;
        }
        result.last = d;
        ++result.merged;
        ++d;
    }
    return result;
}

std::vector<std::string> MergeNotes(const RadioDocument& document, const MergeResult& result) {
    std::vector<std::string> notes;
    // The merge fills both lists with rising channel numbers, so each group of notes comes out in
    // channel order.
    for (const int channel : result.transmitDropped) {
        notes.push_back(ChannelLabel(document, channel) +
                        ": the transmit frequency does not fit the radio; merged as simplex, on "
                        "the receive frequency alone");
    }
    const int kept = PriorityChannel(document);
    for (const int channel : result.priorityDropped) {
        notes.push_back(ChannelLabel(document, channel) + ": merged without its priority mark; " +
                        ChannelLabel(document, kept) + " stays the priority channel");
    }
    return notes;
}

} // namespace zelmora
