#pragma once
// The channel CSV that radio programmers and repeater directories exchange, mapped to this
// radio's channels. Export writes one row per programmed channel; import turns each row into
// the values a user would give the edit dialog (so the dialog's own checks decide), after
// refusing what the radio cannot hold and noting what it holds only approximately.
//
// Column    channel
// Location  channel number 1 to 80 (71 to 80 the scan limits PS-1L, PS-1H, ..., whose Comment
//           says so: "Scan limit PS-1L")
// Name      the alpha tag (and, for memories, the channel name)
// Frequency receive frequency, MHz with six decimals
// Duplex    "" simplex (Offset written as the stored shift, not read), "-"/"+" with Offset as
//           the shift, "split"
//           with Offset as the transmit frequency
// Tone ...  "" none, "Tone" encode (rToneFreq), "TSQL" encode and decode (cToneFreq), "DTCS"
//           (DtcsCode)
// Mode      "FM", "AM" ("NFM" reads as FM)      TStep  kHz with two decimals
// Skip      "" or "S"                           Power  "High", "Low1" ... "Low3"
// Comment   the channel comment (memories); with the extended export it also carries the
//           fields that have no column, as " [paging=... page-code=... alpha-enable=...
//           priority=... mask=... baud9600=...]"

#include "model/channel_edit.h"
#include "model/channel_fields.h"
#include "model/radio_document.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelmora {

inline constexpr std::array<std::string_view, 21> ChannelCsvColumns{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// The header line and one row per programmed channel, memories first, then scan limits.
std::string ExportChannelsCsv(const RadioDocument& document, bool extended);
std::vector<std::string> ChannelCsvFields(const RadioDocument& document, int channel,
                                          bool extended);

// A refusal or a warning about one field of one row.
struct CsvNote {
    int line = 0;
    std::string column;
    std::string reason;
    // What the warnings of this sort share, to list them together: "Name cut to 5 characters".
    std::string kind;
};
// "row R, COLUMN: reason"
std::string FormatCsvNote(const CsvNote& note);
// One line per kind, in the order the kinds first occur: "Name cut to 5 characters: rows 3,
// 4, 9" (beyond ten rows the first ten, then " ... (495 rows)").
std::vector<std::string> GroupCsvNotes(const std::vector<CsvNote>& notes);

// A value of an extended export's comment that names nothing its field takes.
struct BadFieldValue {
    ChannelField field;
    std::string reason;
};

// One row, as the change a user would make in the edit dialog (fields the row leaves out keep
// what the dialog shows). Read as for a memory, or as for a scan limit with `scanLimit`; the
// channel it goes to is the placement's.
struct ChannelRowPlan {
    int line = 0;
    std::optional<int> location; // the Location cell as a whole number, when it is one
    std::string locationText;
    // The row says it is the scan limit at its Location (its Comment is that scan limit's
    // ScanLimitMark, as our export writes it), or the import was told to take rows at
    // Locations 71 to 80 as scan limits.
    bool scanLimit = false;
    int channel = 0; // set by the placement
    // The cells as the import window shows them.
    std::string frequencyText;
    std::string nameText;
    std::string toneText; // "Tone 88.5", "TSQL 100.0", "DCS 023" or ""
    ChannelEdit edit;
    std::vector<CsvNote> warnings;
    std::optional<CsvNote> refusal;
    // Refuses the row unless a disabled field before it in the dialog's order does first.
    std::optional<BadFieldValue> badValue;
};

struct ChannelCsvPlan {
    std::optional<std::string> error; // the file as a whole cannot be read
    std::vector<ChannelRowPlan> rows;
};

// Largest file taken: far more than 80 channels need, small enough to read at once.
inline constexpr std::size_t kChannelCsvMaxBytes = 4 * 1024 * 1024;

// Every row of the file read into a change. Separated by commas, semicolons or tabs; a file
// whose first row is no header (pasted rows) is read in the columns of our export.
// `scanLimitRows`: rows at Locations 71 to 80 are scan limits even without their mark.
ChannelCsvPlan PlanChannelImport(std::string_view text, bool scanLimitRows = false);

// The Comment by which an exported scan limit says it is one: "Scan limit PS-1L".
std::string ScanLimitMark(int channel);

// Of the tune steps the edit dialog allows at `rx` (not 5 or 15 kHz in the 800 MHz band), the
// one nearest `wanted` (units of 10 Hz) that the frequency lies on; without such a step, the
// nearest allowed one. An index of TuneStepUnits.
int StepTheFrequencyLiesOn(std::int32_t rx, std::int64_t wanted);

// The column a field belongs to, for the dialog's refusals.
std::string ColumnOfField(ChannelField field);

} // namespace zelmora
