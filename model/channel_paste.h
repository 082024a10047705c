#pragma once
// Rows pasted into the channel table, made into a channel CSV that the import reads: a
// spreadsheet's cells arrive tab-separated (perhaps with a decimal comma), a text editor's
// comma-separated, with or without a header line. Rows without a header are taken to be in
// the columns the table copies (the channel CSV's), so a header of those columns goes first.

#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

struct ChannelPasteText {
    std::string csv;
    // Lines the header put in front: a note on CSV line L is about pasted line L - addedLines.
    int addedLines = 0;
};

ChannelPasteText ChannelCsvFromPaste(std::string_view pasted);

// The rows as tab-separated cells a spreadsheet pastes, a field quoted where it holds a tab,
// a quote or a line break; each line ends with a line break.
std::string TabSeparatedLine(const std::vector<std::string>& fields);

} // namespace zelmora
