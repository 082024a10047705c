// libFuzzer target: any file content goes through the loader and, when it loads, through every
// reader of a loaded document. Built by scripts/fuzz.sh, not by the ordinary build.

#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/diagnostic_listing.h"
#include "model/memory_listing.h"
#include "model/message_sink.h"
#include "model/rdf_file.h"
#include "model/rdf_header.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The file each input is written to; removed when the fuzzer exits.
struct InputFile {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("zelmora-fuzz-input-" + std::to_string(::getpid()) + ".rdf");
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const std::filesystem::path& InputPath() {
    static const InputFile file;
    return file.path;
}

// Keeps the results of the readers observable.
volatile std::size_t g_observed = 0;

class DiscardingSink final : public zelmora::MessageSink {
public:
    void showError(std::string_view message) override { lastLength = message.size(); }
    std::size_t lastLength = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zelmora;
    if (std::FILE* file = std::fopen(InputPath().c_str(), "wb")) {
        if (size > 0) {
            std::fwrite(data, 1, size, file);
        }
        std::fclose(file);
    } else {
        return 0;
    }
    DiscardingSink sink;
    RadioDocument document;
    if (!LoadRadioDataFile(sink, document, InputPath())) {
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
