// zelmora-cli merge: does to DEST what "Merge from..." with SOURCE does when the merge dialog is
// confirmed with the given settings: the dialog's own form runs, with its checks and messages.

#include "channels/merge_form.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/channel_numbering.h"
#include "model/cp1252.h"
#include "model/merge_source.h"
#include "model/message_sink.h"
#include "model/path_text.h"

#include <ostream>

namespace zelmora::cli {
namespace {

namespace id = channels::merge_id;

int RunMerge(const std::vector<std::string>& args, CommandIo& io);

const Command kMerge{
    "merge", "merge memory channels from another radio data file",
    "Usage: zelmora-cli merge DEST.rdf SOURCE.rdf [--start N] [--key TEXT] [--ham-only]\n"
    "                         [--overwrite] [--output OUT.rdf] [--force]\n"
    "Does to DEST what \"Merge from...\" with SOURCE does when the merge dialog is confirmed\n"
    "with these settings. SOURCE may be a file of any radio model.\n"
    "  --start N     the starting memory channel, 1 to 69 (default: the first channel of the\n"
    "                longest run of free memories, as the dialog proposes)\n"
    "  --key TEXT    only memories whose comment holds TEXT (letters a-z in any case)\n"
    "  --ham-only    only memories from 144 to 148 MHz and 430 to 450 MHz\n"
    "  --overwrite   the block may overwrite memories in use\n"
    "The dialog's messages are printed on standard error and nothing is written (exit 1).\n"
    "Without --output DEST is replaced (by a safe save); OUT is replaced only with --force.\n",
    &RunMerge};

int RunMerge(const std::vector<std::string>& args, CommandIo& io) {
    DocumentOutput target;
    std::string sourceName;
    std::optional<std::string> start;
    std::optional<std::string> key;
    bool hamOnly = false;
    bool overwrite = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--force") {
            target.force = true;
        } else if (arg == "--ham-only") {
            hamOnly = true;
        } else if (arg == "--overwrite") {
            overwrite = true;
        } else if (arg == "--start" || arg == "--key" || arg == "--output") {
            if (!hasValue) {
                return UsageError(kMerge, io, arg + " needs a value");
            }
            (arg == "--start" ? start : arg == "--key" ? key : target.output) = args[++i];
        } else if (arg.starts_with("--")) {
            return UsageError(kMerge, io, "unknown option '" + arg + "'");
        } else if (target.input.empty()) {
            target.input = arg;
        } else if (sourceName.empty()) {
            sourceName = arg;
        } else {
            return UsageError(kMerge, io, "too many arguments");
        }
    }
    if (sourceName.empty()) {
        return UsageError(kMerge, io, "two files are needed: DEST.rdf and SOURCE.rdf");
    }

    RadioDocument document;
    if (!LoadInputOfTwo(target.input, document, io)) {
        return kExitFailure;
    }
    MergeSource source;
    if (!LoadNamingTheFile(sourceName, io.err, [&](MessageSink& sink) {
            return LoadMergeSource(sink, source, PathFromUtf8(sourceName));
        })) {
        return kExitFailure;
    }
    StreamMessageSink messages(io.err);
    if (!OutputIsWritable(target, io)) {
        return kExitFailure;
    }

    // The settings start empty and off, as in a fresh run of the program.
    MergeSettings settings;
    bool modified = false;
    channels::MergeForm form(document, modified, source, settings);
    form.setMessages(&messages);
    form.open();
    if (key) {
        form.userType(id::kCommentKey, QString::fromStdString(*key));
        form.userClick(id::kUseKey);
    }
    if (hamOnly) {
        form.userClick(id::kHamOnly);
    }
    if (start) {
        form.userType(id::kStartChannel, QString::fromStdString(*start));
    }
    if (overwrite) {
        form.userClick(id::kOverwrite);
    }
    form.userClick(forms::kIdOk);
    if (form.isOpen() || form.result() != 0) {
        return kExitFailure; // the dialog's message is on standard error
    }
    const int written = WriteDocument(target, document, io);
    if (written == kExitSuccess) {
        const MergeResult& merged = form.merged();
        io.out << merged.merged << (merged.merged == 1 ? " memory" : " memories")
               << " merged into channels " << ChannelLabel(document, merged.first) << " to "
               << ChannelLabel(document, merged.last) << "\n";
    }
    return written;
}

} // namespace
ZELMORA_CLI_COMMAND(kMerge);
} // namespace zelmora::cli
