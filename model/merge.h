#pragma once
// Merging memory channels from another radio data file: which source entries are available and
// selected, where the block goes, and the merge itself. A source of this radio model gives its
// channel records whole; any other source's channels are rebuilt from its summaries.

#include "model/merge_source.h"
#include "model/radio_document.h"

#include <string>
#include <vector>

namespace zelmora {

// The merge dialog's settings, kept for the run (never saved).
struct MergeSettings {
    std::string commentKey; // Windows-1252, at most 31 characters
    bool useKey = false;
    bool hamOnly = false;
    bool overwrite = false;
};

inline constexpr std::size_t kCommentKeyLimit = 31;

// The entry exists, is marked valid, and its receive frequency lies in one of the radio's bands.
bool IsEntryAvailable(const MergeSource& source, int n);
// Available, and passes the amateur band and comment key filters that are on.
bool IsEntrySelected(const MergeSource& source, int n, const MergeSettings& settings);
int CountAvailable(const MergeSource& source);
int CountSelected(const MergeSource& source, const MergeSettings& settings);

// The first channel of the longest run of free memories (the first of equal runs); 1 when none
// is free.
int DefaultStartChannel(const RadioDocument& document);
// With overwrite the channels from `start` to 70, else the free channels from `start` on up to
// the first in use.
int MergeRoom(const RadioDocument& document, int start, bool overwrite);

struct MergeResult {
    int merged = 0;
    int first = 0; // the first and last memory channels written (when merged > 0)
    int last = 0;
    // Memories merged from a foreign entry whose transmit frequency (or shift) does not fit
    // eight digits: stored simplex, on the receive frequency alone.
    std::vector<int> transmitDropped;
    // Memories whose source record was a priority channel while another memory already was:
    // the radio has one priority channel, so they came in without the mark.
    std::vector<int> priorityDropped;
};

// Writes the selected entries as consecutive memories from `start` (stopping after 70). The
// caller checks the room and runs the bank cursor check.
MergeResult MergeMemories(RadioDocument& destination, const MergeSource& source,
                          const MergeSettings& settings, int start);

// What the merge stored otherwise than the source said, one line per memory; empty when all
// came in as they were.
std::vector<std::string> MergeNotes(const RadioDocument& document, const MergeResult& result);

} // namespace zelmora
