// zelmora-cli new: writes a new document, as File/New followed by Save As would.

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/channel_summary.h"
#include "model/new_document.h"
#include "model/path_text.h"
#include "model/rdf_file.h"

#include <filesystem>
#include <ostream>

namespace zelmora::cli {
namespace {

// Declared early because kNew holds its address and the body uses kNew for its usage errors.
int RunNew(const Arguments& arguments, CommandIo& io);

const Command kNew{"new",
                   "write a new radio data file with the factory settings",
                   {{"[--force]", "FILE.rdf"}},
                   "Writes a new radio data file: the factory image, memory 1 programmed, no "
                   "comment.\n"
                   "An existing FILE is replaced only with --force. FILE cannot be '-': a radio "
                   "data file\n"
                   "is not written to standard output.\n",
                   {{"", {ForceOption()}}},
                   "",
                   &RunNew};

// Settles every refusal, from wrong operands to a file that may not be replaced, before the
// document is made.
int RunNew(const Arguments& arguments, CommandIo& io) {
    const bool force = arguments.has(ForceOption().name);
    const std::vector<std::string>& operands = arguments.operands();
    if (operands.empty()) {
        return UsageError(kNew, io, "no file named");
    }
    if (operands.size() > 1) {
        return UsageError(kNew, io, "too many arguments");
    }
    const std::string& file = operands.front();
    // Refused as a usage error before any path is built; otherwise '-' would be taken as the name
    // of a file.
    if (file == "-") {
        return UsageError(kNew, io, kNoStandardOutputRdf);
    }
    const auto path = PathFromUtf8(file);
    if (RefusesToReplace(path, file, force, io.err)) {
        return kExitFailure;
    }

    RadioDocument document;
    MakeNewDocument(document);
    // Has to follow MakeNewDocument, since the summaries are built from the channels it puts in
    // the document.
    BuildChannelSummaries(document);
    StreamMessageSink sink(io.err);
    // The sink sends the reason for a failed write to standard error, so only the exit code is
    // left to set here.
    return WriteRadioDataFile(sink, document, path) ? kExitSuccess : kExitFailure;
}

} // namespace
ZELMORA_CLI_COMMAND(kNew);
} // namespace zelmora::cli
