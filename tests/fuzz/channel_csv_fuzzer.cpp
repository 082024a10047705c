// Feeds the channel CSV reader and its column mapping with arbitrary text, from a start memory
// and, when a row is at a scan limit's Location, with such rows taken as scan limits.

#include "model/channel_csv.h"
#include "model/channel_numbering.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zelmora::ChannelCsvPlan plan = zelmora::PlanChannelImport(text);
    // Only rows at Locations 71 to 80 read differently as scan limits.
    if (std::any_of(plan.rows.begin(), plan.rows.end(), [](const zelmora::ChannelRowPlan& row) {
            return row.location && *row.location >= zelmora::kFirstScanLimit &&
                   *row.location <= zelmora::kLastScanLimit;
        })) {
        zelmora::PlanChannelImport(text, true);
    }
    return 0;
}
