/*
 * Carries out the channel list's commands on the current document and records each as one named
 * step. A command keeps a copy of the document, changes the current one, and passes that copy to
 * recordStep, directly for cell edits or through finish, which checks the bank cursors first.
 * Reordering is done by swapping channels, in move directly and in moveTo and sort through
 * permute. Commands that change nothing record no step.
 */
#include "channels/channel_table_actions.h"

#include "channels/channel_import.h"
#include "channels/channel_table_edit.h"
#include "model/bank_table.h"
#include "model/channel_csv.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"
#include "model/channel_paste.h"
#include "model/csv_table.h"
#include "session/documents.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace zelmora::channels {
namespace {

bool IsListChannel(int channel) {
    return channel >= kFirstMemory && channel <= kLastScanLimit;
}

// Callers rely on both effects: ascending order for front, back and binary searches, and no
// duplicates, which would otherwise be swapped or counted twice.
std::vector<int> Sorted(std::vector<int> channels) {
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

// Trailing spaces and case are ignored when names are compared, so "Base  " and "BASE" are equal.
// The characters go through unsigned char because toupper is undefined for negative values.
std::string SortName(const RadioDocument& document, int channel) {
    std::string name = GetAlphaTag(document, channel);
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

} // namespace

// One gives "Paste 1 channel"; other counts, 0 included, give "channels".
std::string CountedStep(const std::string& verb, int count) {
    return verb + " " + std::to_string(count) + (count == 1 ? " channel" : " channels");
}

// The documents, band memory and message sink are held by reference and must outlive this object.
ChannelTableActions::ChannelTableActions(Documents& documents, BandMemory& bandMemory,
                                         bool allowAnyFrequency, MessageSink& messages)
    : documents_(documents), bandMemory_(bandMemory), allowAnyFrequency_(allowAnyFrequency),
      messages_(messages) {}

// The cursors are checked before the step is recorded, so that a correction belongs to the same
// step as the change that called for it.
bool ChannelTableActions::finish(const std::string& step, const RadioDocument& before) {
    CheckBankCursors(documents_.currentDocument);
    return documents_.recordStep(step, before);
}

// Returns true for an accepted value even when it changed nothing; a step is recorded only for a
// real change. The label comes from `before`, so the step names the channel as it was before the
// edit.
bool ChannelTableActions::editCell(int channel, TableColumn column, const QString& value) {
    const RadioDocument before = documents_.currentDocument;
    const CellEditOutcome outcome = ApplyCellValue(documents_.currentDocument, channel, column,
                                                   value, bandMemory_, allowAnyFrequency_);
    for (const Message& message : outcome.messages) {
        messages_.show(message);
    }
    if (outcome.changed) {
        documents_.recordStep("Edit " + ChannelLabel(before, channel) + " " +
                                  ColumnTitle(column).toStdString(),
                              before);
    }
    return !outcome.refused;
}

// Applies one value to many channels as a single step, going on past refusals. The messages are
// gathered into one box, a line per message with its channel's label, instead of a box for each
// channel.
int ChannelTableActions::fill(const std::vector<int>& channels, TableColumn column,
                              const QString& value) {
    const RadioDocument before = documents_.currentDocument;
    std::string refusals;
    Message first;
    int changed = 0;
    for (const int channel : Sorted(channels)) {
        if (!CellEditable(documents_.currentDocument, channel, column)) {
            continue; // a cell that does not apply (a comment on a VFO) is left alone
        }
        const CellEditOutcome outcome = ApplyCellValue(documents_.currentDocument, channel, column,
                                                       value, bandMemory_, allowAnyFrequency_);
        changed += outcome.changed ? 1 : 0;
        for (const Message& message : outcome.messages) {
            if (refusals.empty()) {
                first = message;
            }
            refusals += (refusals.empty() ? "" : "\n") + ChannelLabel(before, channel) + ": " +
                        message.text;
        }
    }
    if (changed > 0) {
        documents_.recordStep("Edit " + std::to_string(changed) +
                                  (changed == 1 ? " channel " : " channels ") +
                                  ColumnTitle(column).toStdString(),
                              before);
    }
    if (!refusals.empty()) {
        // The box keeps the first message's caption and icon. Its focus is cleared, since the text
        // may now speak of several channels.
        first.text = refusals;
        first.focusId = -1;
        messages_.show(first);
    }
    return changed;
}

// Builds the same rows twice, tab separated and as CSV. The header is written even when no channel
// qualifies, so `rows`, not an empty text, tells whether anything was copied.
CopiedRows ChannelTableActions::copy(const std::vector<int>& channels) const {
    const RadioDocument& document = documents_.currentDocument;
    CopiedRows copied;
    const std::vector<std::string> header(ChannelCsvColumns.begin(), ChannelCsvColumns.end());
    copied.text = TabSeparatedLine(header);
    copied.csv = CsvLine(header);
    for (const int channel : Sorted(channels)) {
        if (!IsListChannel(channel) || IsEmptyChannel(document, channel)) {
            continue;
        }
        // The extended comment carries the fields without a column, so that a paste gives
        // back the same channel.
        const std::vector<std::string> fields = ChannelCsvFields(document, channel, true);
        copied.text += TabSeparatedLine(fields);
        copied.csv += CsvLine(fields);
        ++copied.rows;
    }
    return copied;
}

// Pastes in order from `start` and keeps the good rows when others are refused. The import works
// on a copy, and the current document is replaced only if something changed. Returns the number of
// rows stored, which may be above 0 with no step recorded when they equal what was there.
int ChannelTableActions::paste(int start, std::string_view text) {
    if (!IsMemory(start)) {
        messages_.show({"Rows are pasted into the memories: choose a memory first.",
                        std::string(kZelmoraCaption), MessageIcon::Stop});
        return 0;
    }
    const ChannelPasteText pasted = ChannelCsvFromPaste(text);
    const RadioDocument before = documents_.currentDocument;
    RadioDocument work = before;
    ChannelImportOptions options;
    // A start also rules out placement by Location, so rows copied from memories 1 to 3 and pasted
    // at 20 go to 20, 21 and 22, not back to where they came from.
    options.start = start;
    options.skipBad = true;
    options.allowAnyFrequency = allowAnyFrequency_;
    const ChannelImportResult result = ImportChannels(work, pasted.csv, options, bandMemory_);
    if (result.error) {
        messages_.show({"The clipboard holds no channel rows: " + *result.error,
                        std::string(kZelmoraCaption), MessageIcon::Stop});
        return 0;
    }
    if (result.changed) {
        documents_.currentDocument = work;
        finish(CountedStep("Paste", result.imported), before);
    }
    if (!result.refused.empty()) {
        std::string lines;
        for (CsvNote note : result.refused) {
            note.line -= pasted.addedLines;
            lines += "\n" + FormatCsvNote(note);
        }
        messages_.show(
            {CountedStep("Pasted", result.imported) + "; " + std::to_string(result.refused.size()) +
                 (result.refused.size() == 1 ? " row was" : " rows were") + " refused:" + lines,
             std::string(kZelmoraCaption), MessageIcon::Information});
    }
    return result.imported;
}

// Clears only memories that are not blank already, so scan limits in the selection are left alone.
int ChannelTableActions::clear(const std::vector<int>& channels, const std::string& stepName) {
    const RadioDocument before = documents_.currentDocument;
    int cleared = 0;
    for (const int channel : Sorted(channels)) {
        if (!IsMemory(channel) || IsBlankChannel(documents_.currentDocument, channel)) {
            continue;
        }
        // Compared channel by channel so that the count in the step name covers only channels that
        // really changed.
        const RadioDocument previous = documents_.currentDocument;
        ClearChannel(documents_.currentDocument, channel);
        cleared += documents_.currentDocument != previous ? 1 : 0;
    }
    if (cleared > 0) {
        finish(CountedStep(stepName, cleared), before);
    }
    return cleared;
}

// `direction` is expected to be -1 or 1: the edge tests allow for one place only. Returns the
// channels' new places in ascending order, or nullopt when the selection is empty, leaves the list
// or already touches the edge it would move past.
std::optional<std::vector<int>> ChannelTableActions::move(const std::vector<int>& channels,
                                                          int direction) {
    std::vector<int> moving = Sorted(channels);
    if (moving.empty() || !IsListChannel(moving.front()) || !IsListChannel(moving.back()) ||
        (direction < 0 && moving.front() == kFirstMemory) ||
        (direction > 0 && moving.back() == kLastScanLimit)) {
        return std::nullopt;
    }
    const RadioDocument before = documents_.currentDocument;
    const std::string step = moving.size() == 1
                                 ? "Move " + ChannelLabel(before, moving.front())
                                 : CountedStep("Move", static_cast<int>(moving.size()));
    // Moving down starts from the bottom. For 3 and 4, swapping 4 with 5 and then 3 with 4 puts
    // them at 4 and 5; from the top, the second swap would carry channel 3 on to 5 and leave 4 at
    // 3.
    if (direction > 0) {
        std::reverse(moving.begin(), moving.end());
    }
    for (int& channel : moving) {
        SwapChannels(documents_.currentDocument, channel, channel + direction);
        channel += direction;
    }
    finish(step, before);
    return Sorted(moving);
}

// `target` is the channel the moved ones are put in front of, counted before the move; 81 means
// after the last scan limit. The selection need not be adjacent and ends up as one block.
std::optional<std::vector<int>> ChannelTableActions::moveTo(const std::vector<int>& channels,
                                                            int target) {
    const std::vector<int> moving = Sorted(channels);
    if (moving.empty() || !IsListChannel(moving.front()) || !IsListChannel(moving.back()) ||
        target < kFirstMemory || target > kLastScanLimit + 1) {
        return std::nullopt;
    }
    std::vector<int> order; // the channel that will stand at each place 1 to 80
    // Moving 2 and 3 to target 5 gives the order 1, 4, 2, 3, 5 and so on, so they end at 3 and 4.
    // A target that is itself being moved works too, because the block is inserted before that
    // channel is skipped.
    for (int n = kFirstMemory; n <= kLastScanLimit; ++n) {
        if (n == target) {
            order.insert(order.end(), moving.begin(), moving.end());
        }
        if (!std::binary_search(moving.begin(), moving.end(), n)) {
            order.push_back(n);
        }
    }
    if (target == kLastScanLimit + 1) {
        order.insert(order.end(), moving.begin(), moving.end());
    }
    std::vector<int> places(order.size());
    std::iota(places.begin(), places.end(), kFirstMemory);
    // Dropping the block where it already stands succeeds without recording a step.
    if (order == places) {
        return moving;
    }
    const RadioDocument before = documents_.currentDocument;
    permute(places, order);
    finish(moving.size() == 1 ? "Move " + ChannelLabel(before, moving.front())
                              : CountedStep("Move", static_cast<int>(moving.size())),
           before);
    // `order` still holds the old numbers, so the moved channels are found by them and their new
    // places returned.
    std::vector<int> now;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (std::binary_search(moving.begin(), moving.end(), order[i])) {
            now.push_back(places[i]);
        }
    }
    return now;
}

// Puts the channel from sources[i] at positions[i]; `sources` must hold the same numbers as
// `positions`, in any order. Later swaps do not disturb a filled place, since the channel wanted
// next is never in one.
void ChannelTableActions::permute(const std::vector<int>& positions,
                                  const std::vector<int>& sources) {
    // By exchanges, as the list's Move does them, so that what a swap carries along (the name
    // and comment between memories) moves the same way.
    std::map<int, int> where; // original channel -> the place it stands now
    std::map<int, int> at;    // place -> the original channel standing there
    for (const int place : positions) {
        where[place] = place;
        at[place] = place;
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int place = positions[i];
        const int wanted = sources[i];
        // For positions 1, 2, 3 and sources 3, 1, 2, the first swap is 1 with 3, which leaves
        // channel 1 at place 3. The second place therefore swaps with 3, not with 1, and the third
        // is then already right.
        const int from = where[wanted];
        if (from == place) {
            continue;
        }
        SwapChannels(documents_.currentDocument, place, from);
        const int displaced = at[place];
        at[place] = wanted;
        at[from] = displaced;
        where[wanted] = place;
        where[displaced] = from;
    }
}

// Sorts the selected memories among their own places, so memories between them stay put. With a
// single memory selected, its whole bank is sorted instead. Returns false when no memory is
// selected or the order is already right.
bool ChannelTableActions::sort(const std::vector<int>& channels, SortKey key) {
    const RadioDocument& document = documents_.currentDocument;
    std::vector<int> memories;
    for (const int channel : Sorted(channels)) {
        if (IsMemory(channel)) {
            memories.push_back(channel);
        }
    }
    if (memories.size() < 2) {
        if (memories.empty()) {
            return false;
        }
        const BankPosition place = BankPositionOf(document, memories.front());
        // Positions in a bank count from 1: memory 14 at position 4 gives a first memory of 11,
        // and a size of 10 then covers 11 to 20.
        const int first = memories.front() - place.position + 1;
        const int size = BankSize(document, place.bank);
        memories.clear();
        for (int n = first; n < first + size && n <= kLastMemory; ++n) {
            memories.push_back(n);
        }
    }
    std::vector<int> order = memories;
    // Empty channels go last, and two of them compare as equal, as a strict ordering requires. The
    // stable sort keeps equal channels in their present order, so sorting again finds nothing to
    // do.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool emptyA = IsEmptyChannel(document, a);
        const bool emptyB = IsEmptyChannel(document, b);
        if (emptyA != emptyB) {
            return emptyB;
        }
        if (emptyA) {
            return false;
        }
        if (key == SortKey::Frequency) {
            // Both channels are known not to be empty here, which the dereferences depend on.
            return ChannelAt(document, a)->rxFrequency() < ChannelAt(document, b)->rxFrequency();
        }
        return SortName(document, a) < SortName(document, b);
    });
    if (order == memories) {
        return false;
    }
    const RadioDocument before = documents_.currentDocument;
    permute(memories, order);
    return finish("Sort memories", before);
}

} // namespace zelmora::channels
