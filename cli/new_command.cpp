// zelmora-cli new: writes a new document, as File/New followed by Save As would.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "model/channel_summary.h"
#include "model/new_document.h"
#include "model/path_text.h"
#include "model/rdf_file.h"

#include <filesystem>
#include <ostream>

namespace zelmora::cli {
namespace {

int RunNew(const std::vector<std::string>& args, CommandIo& io);

const Command kNew{
    "new", "write a new radio data file with the factory settings",
    "Usage: zelmora-cli new [--force] FILE.rdf\n"
    "Writes a new radio data file: the factory image, memory 1 programmed, no comment.\n"
    "An existing FILE is replaced only with --force.\n",
    &RunNew};

int RunNew(const std::vector<std::string>& args, CommandIo& io) {
    bool force = false;
    std::string file;
    for (const auto& arg : args) {
        if (arg == "--force") {
            force = true;
        } else if (arg.starts_with("-") && arg != "-") {
            return UsageError(kNew, io, "unknown option '" + arg + "'");
        } else if (file.empty()) {
            file = arg;
        } else {
            return UsageError(kNew, io, "too many arguments");
        }
    }
    if (file.empty()) {
        return UsageError(kNew, io, "no file named");
    }
    const auto path = PathFromUtf8(file);
    if (RefusesToReplace(path, file, force, io.err)) {
        return kExitFailure;
    }

    RadioDocument document;
    MakeNewDocument(document);
    BuildChannelSummaries(document);
    StreamMessageSink sink(io.err);
    return WriteRadioDataFile(sink, document, path) ? kExitSuccess : kExitFailure;
}

} // namespace
ZELMORA_CLI_COMMAND(kNew);
} // namespace zelmora::cli
