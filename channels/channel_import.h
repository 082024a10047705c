#pragma once
// Channels from the exchange CSV into a document, each row a ChannelEdit stored by the edit
// dialog's rules (ApplyChannelEdit), entered as a user would type it, so a row passes exactly
// the checks the dialog makes. Rows that the radio cannot hold are refused with their
// line and column; by default one refused row means nothing is imported.

#include "model/band_memory.h"
#include "model/channel_csv.h"
#include "model/radio_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::channels {

struct ChannelImportOptions {
    std::optional<int> start; // rows in order from this memory instead of their Location
    bool skipBad = false;     // import the good rows when some are refused
    bool allowAnyFrequency = false;
};

struct ChannelImportResult {
    std::optional<std::string> error; // the file as a whole could not be read
    std::vector<CsvNote> refused;
    std::vector<CsvNote> warnings;
    int imported = 0;     // rows stored in the document
    bool changed = false; // the document was changed
};

// `document` changes only when every row passed, or with skipBad; `bandMemory` is the edit
// dialog's memory of the last shift, step, tone and power per band, read and updated as the
// dialog does.
ChannelImportResult ImportChannels(RadioDocument& document, std::string_view csv,
                                   const ChannelImportOptions& options, BandMemory& bandMemory);

} // namespace zelmora::channels
