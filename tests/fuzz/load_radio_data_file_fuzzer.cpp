// libFuzzer target: any file content goes through the loader (from memory) and, when it loads,
// through every reader of a loaded document. Built by scripts/fuzz.sh, not by the ordinary build.

#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/diagnostic_listing.h"
#include "model/memory_listing.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "model/rdf_header.h"

#include <cstddef>
#include <cstdint>

namespace {

// Keeps the results of the readers observable.
volatile std::size_t g_observed = 0;

class DiscardingSink final : public zelmora::MessageSink {
public:
    zelmora::MessageAnswer show(const zelmora::Message& message) override {
        lastLength = message.text.size();
        return zelmora::SafeAnswer(message.buttons);
    }
    std::size_t lastLength = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zelmora;
    DiscardingSink sink;
    RadioDocument document;
    MemoryByteSource source({data, size});
    if (!ReadRadioDataFile(sink, document, source, "FUZZ.RDF")) {
        return 0;
    }
    std::size_t total = RadioTypeName(document).size() + document.documentComment().size();
    for (int channel = -6; channel <= 82; ++channel) {
        total += ChannelLabel(document, channel).size() + GetAlphaTag(document, channel).size();
        if (const auto line = FormatPrintLine(document, channel)) {
            total += line->size();
        }
        total += IsBlankChannel(document, channel) ? 1 : 0;
    }
    if (const auto listing = BuildMemoryListing(document, "FUZZ.RDF")) {
        total += listing->size();
    }
    total += ListDocumentLines(document).size();
    total += ReferenceCompareLines(document, RadioDocument()).size();
    BuildChannelSummaries(document);
    g_observed = total;
    return 0;
}
