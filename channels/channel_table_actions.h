#pragma once
// What the channel table does to the document, without widgets: each action changes the
// current document directly and is one undo step named after it ("Paste 4 channels",
// "Clear 3 channels", "Move 1-05"), and tells the user through the sink what it refused. The
// window binds keys and menus to these; tests run them headless.

#include "channels/channel_table_cells.h"
#include "model/band_memory.h"
#include "model/message_sink.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace zelmora {
struct Documents;
}

namespace zelmora::channels {

// The selected rows as the clipboard gets them: tab-separated cells for spreadsheets, and the
// same rows as a channel CSV.
struct CopiedRows {
    std::string text;
    std::string csv;
    int rows = 0;
};

enum class SortKey { Frequency, Name };

class ChannelTableActions {
public:
    ChannelTableActions(Documents& documents, BandMemory& bandMemory, bool allowAnyFrequency,
                        MessageSink& messages);

    // A value typed, chosen or checked in a cell, through the edit dialog's checks; the
    // dialog's messages go to the sink. The step is named "Edit 1-05 Tone". False when refused.
    bool editCell(int channel, TableColumn column, const QString& value);
    // `value` for the column of each of the channels, as one step; each refusal is named
    // ("1-07: A valid receive frequency is required") and the others are changed. Returns how
    // many changed.
    int fill(const std::vector<int>& channels, TableColumn column, const QString& value);

    // The programmed channels among `channels` (memories and scan limits, in order) in the
    // columns of the channel CSV, with a header line. Channels with nothing to copy (empty
    // memories, Home, the VFOs) are left out.
    CopiedRows copy(const std::vector<int>& channels) const;
    // Rows of a spreadsheet, a text editor or this table into memory `start` and the ones
    // after it, through the import's rules; refused rows are named and take no memory.
    // Returns the memories that changed.
    int paste(int start, std::string_view text);
    // Clears the memories (2 to 70; memory 1 and the scan limits stay, as in the list);
    // `stepName` names the undo step after the count ("Clear", "Cut"). Returns how many changed.
    int clear(const std::vector<int>& channels, const std::string& stepName = "Clear");
    // Moves each of the channels (1 to 80) one place up (-1) or down (+1), as the list's Move
    // Up and Move Down; returns the channels where they are now, or none when the first
    // would leave the list.
    std::optional<std::vector<int>> move(const std::vector<int>& channels, int direction);
    // Moves the channels, in their order, to stand before `target` (81: after the last
    // scan limit): a drag of rows. Returns where they are now.
    std::optional<std::vector<int>> moveTo(const std::vector<int>& channels, int target);
    // Reorders the memories among `channels` by frequency or name (empty ones last), as one
    // step; with fewer than two memories the bank of the first. Returns whether any moved.
    bool sort(const std::vector<int>& channels, SortKey key);

    bool allowAnyFrequency() const { return allowAnyFrequency_; }
    BandMemory& bandMemory() { return bandMemory_; }
    Documents& documents() { return documents_; }

private:
    // Puts channel positions[i] := the channel that stood at sources[i] (a permutation).
    void permute(const std::vector<int>& positions, const std::vector<int>& sources);
    bool finish(const std::string& step, const RadioDocument& before);

    Documents& documents_;
    BandMemory& bandMemory_;
    bool allowAnyFrequency_;
    MessageSink& messages_;
};

// "Paste 1 channel", "Clear 3 channels".
std::string CountedStep(const std::string& verb, int count);

} // namespace zelmora::channels
