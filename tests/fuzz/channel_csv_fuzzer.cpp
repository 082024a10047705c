// Feeds the channel CSV reader and its column mapping with arbitrary text, by Location and
// from a start memory.

#include "model/channel_csv.h"
#include "model/csv_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zelmora::ReadCsv(text);
    zelmora::PlanChannelImport(text);
    zelmora::PlanChannelImport(text, true);
    return 0;
}
