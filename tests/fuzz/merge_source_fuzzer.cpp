// libFuzzer target: any file content goes through the merge loader (from memory) and, when it
// loads, through the filters and the merge itself into a fixed destination. The source is outside
// input: nothing it says may read outside it or write outside the destination's entries.
// Built by scripts/fuzz.sh, not by the ordinary build.

#include "model/bank_table.h"
#include "model/merge.h"
#include "model/message_sink.h"
#include "model/new_document.h"

#include <cstddef>
#include <cstdint>

namespace {

volatile std::size_t g_observed = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zelmora;
    CollectingMessageSink sink;
    MergeSource source;
    MemoryByteSource in({data, size});
    if (!ReadMergeSource(sink, source, in, "FUZZ.RDF")) {
        return 0;
    }
    std::size_t total = source.radioTypeName().size() + CountAvailable(source);
    // The settings come from the input's last byte, so every filter combination is reached.
    const std::uint8_t bits = size > 0 ? data[size - 1] : 0;
    const MergeSettings settings{"CLUB", (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    total += CountSelected(source, settings);
    RadioDocument destination;
    MakeNewDocument(destination);
    const int start = DefaultStartChannel(destination);
    const MergeResult result = MergeMemories(destination, source, settings, start);
    CheckBankCursors(destination);
    g_observed = total + static_cast<std::size_t>(result.merged);
    return 0;
}
