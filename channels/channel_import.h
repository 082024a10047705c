#pragma once
// Channels from the exchange CSV into a document, each row a ChannelEdit stored by the edit
// dialog's rules (ApplyChannelEdit), entered as a user would type it, so a row passes exactly
// the checks the dialog makes. Rows that the radio cannot hold are refused with their line and
// column; by default one refused row means nothing is imported.
//
// Placement: rows go in file order into the memories from the start memory (1 unless told
// otherwise), or each to its Location. Unless told, rows go by Location only when the file
// reads as our export writes it: every Location one of the radio's memories 1 to 70, or a scan
// limit 71 to 80 whose row says it is one, and none twice. A row marked as a scan limit goes
// to its scan limit in either placement; no other row ever replaces a scan limit unless the
// import is told to take rows at Locations 71 to 80 as scan limits. A refused or left-out row
// takes no memory: the next row that fits takes it.

#include "model/band_memory.h"
#include "model/channel_csv.h"
#include "model/radio_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::channels {

enum class ImportPlacement {
    Automatic,  // by Location for a file as our export writes it, else in order
    InOrder,    // in file order from `start`
    ByLocation, // each row to its Location
};

struct ChannelImportOptions {
    ImportPlacement placement = ImportPlacement::Automatic;
    std::optional<int> start;   // the first memory in order (1 when not given); implies InOrder
    bool scanLimitRows = false; // rows at Locations 71 to 80 are scan limits, marked or not
    bool skipBad = false;       // import the good rows when some are refused
    bool allowAnyFrequency = false;
    // Per data row, in file order: true leaves the row out (it takes no channel). Rows past
    // the end are taken.
    std::vector<bool> leftOut;
};

enum class RowOutcome {
    Stored,  // goes to `channel`
    Refused, // `refusal` says why
    LeftOut, // the user left it out
};

struct ImportRowFate {
    int line = 0;
    RowOutcome outcome = RowOutcome::Refused;
    int channel = 0; // with Stored
    std::optional<CsvNote> refusal;
    std::vector<CsvNote> warnings; // with Stored
};

struct ChannelImportResult {
    std::optional<std::string> error; // the file as a whole could not be read
    bool byLocation = false;          // the placement taken
    std::vector<ImportRowFate> rows;  // one per data row, in file order
    std::vector<CsvNote> refused;
    std::vector<CsvNote> warnings;
    int imported = 0;     // rows stored in the document
    bool changed = false; // the document was changed
};

// Whether the rows go by Location under `options`.
bool PlacesByLocation(const ChannelCsvPlan& plan, const ChannelImportOptions& options);

// Places rows already read and stores each into `work` as it goes (a refused row changes
// nothing); `bandMemory` is read and updated as the edit dialog does. The result's `changed`
// is left false: the caller compares.
ChannelImportResult PlaceChannelRows(RadioDocument& work, const ChannelCsvPlan& plan,
                                     const ChannelImportOptions& options, BandMemory& bandMemory);

// What an import would do to each row of `csv` (comma or tab separated, with or without a
// header), leaving `document` and `bandMemory` alone: for a dry run, the import window and
// rows pasted into the channel list.
ChannelImportResult PlanChannelRows(const RadioDocument& document, std::string_view csv,
                                    const ChannelImportOptions& options,
                                    const BandMemory& bandMemory);

// `document` changes only when every row passed, or with skipBad; `bandMemory` is the edit
// dialog's memory of the last shift, step, tone and power per band, read and updated as the
// dialog does.
ChannelImportResult ImportChannels(RadioDocument& document, std::string_view csv,
                                   const ChannelImportOptions& options, BandMemory& bandMemory);

} // namespace zelmora::channels
