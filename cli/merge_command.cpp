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

// Declared before kMerge, which keeps its address; the body refers back to kMerge for usage
// errors.
int RunMerge(const Arguments& arguments, CommandIo& io);

const Command kMerge{
    "merge",
    "merge memory channels from another radio data file",
    {{"DEST.rdf", "SOURCE.rdf", "[--start]", "[--key]", "[--ham-only]", "[--overwrite]",
      "[--output]", "[--force]"}},
    "Does to DEST what \"Merge from...\" with SOURCE does when the merge dialog is confirmed\n"
    "with these settings. SOURCE may be a file of any radio model.\n",
    {{"",
      {{"start", OptionValue::Text, "N",
        "the starting memory channel, 1 to 69 (default: the first channel\n"
        "of the longest run of free memories, as the dialog proposes)"},
       {"key", OptionValue::Text, "TEXT",
        "only memories whose comment holds TEXT (letters a-z in any case)"},
       {"ham-only", OptionValue::None, "", "only memories from 144 to 148 MHz and 430 to 450 MHz"},
       {"overwrite", OptionValue::None, "", "the block may overwrite memories in use"},
       OutputOption(),
       ForceOption()}}},
    "The dialog's messages are printed on standard error and nothing is written (exit 1).\n"
    "Without --output DEST is replaced (by a safe save); OUT is replaced only with --force.\n",
    &RunMerge};

// Loads both files, then drives the merge form as a user would: open, fill in, click, confirm with
// OK. The form changes document in memory, and the file is written only after the form has closed
// with success.
int RunMerge(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& operands = arguments.operands();
    if (operands.size() > 2) {
        return UsageError(kMerge, io, "too many arguments");
    }
    if (operands.size() < 2) {
        return UsageError(kMerge, io, "two files are needed: DEST.rdf and SOURCE.rdf");
    }
    // DEST is the first operand and the one that is locked and written; SOURCE is only read.
    DocumentOutput target = DocumentOutputOf(arguments, operands[0]);
    const std::string& sourceName = operands[1];
    const std::optional<std::string> start = arguments.value("start");
    const std::optional<std::string> key = arguments.value("key");
    const bool hamOnly = arguments.has("ham-only");
    const bool overwrite = arguments.has("overwrite");

    RadioDocument document;
    // DEST is locked before it is loaded, so that no other command that takes the lock changes it
    // between this read and the write at the end.
    if (!LockInputForChange(target, io) || !LoadInputOfTwo(target.input, document, io)) {
        return kExitFailure;
    }
    MergeSource source;
    if (!LoadNamingTheFile(sourceName, io.err, [&](MessageSink& sink) {
            return LoadMergeSource(sink, source, PathFromUtf8(sourceName));
        })) {
        return kExitFailure;
    }
    StreamMessageSink messages(io.err);
    // Checked before the form runs, so a refused output ends the command without any merge
    // messages.
    if (!OutputIsWritable(target, io)) {
        return kExitFailure;
    }

    // The settings start empty and off, as in a fresh run of the program.
    MergeSettings settings;
    bool modified = false;
    channels::MergeForm form(document, modified, source, settings);
    // Set before open, so that messages raised while the form opens also reach standard error.
    form.setMessages(&messages);
    form.open();
    // An empty --key \"\" still counts as given: the test is whether the option is present, not
    // whether it has text. Typing the text does not switch the filter on; the click does.
    if (key) {
        form.userType(id::kCommentKey, QString::fromStdString(*key));
        form.userClick(id::kUseKey);
    }
    // Each box starts off, so one click turns it on. If the settings ever started with a box on,
    // the same click would turn it off.
    if (hamOnly) {
        form.userClick(id::kHamOnly);
    }
    // The text is passed on as given, without a check here, since the form judges it as it would
    // typed input. Without --start the field keeps what the form proposed on opening.
    if (start) {
        form.userType(id::kStartChannel, QString::fromStdString(*start));
    }
    if (overwrite) {
        form.userClick(id::kOverwrite);
    }
    form.userClick(forms::kIdOk);
    // Success needs both: the form closed and a result of 0. A form still open means OK was not
    // accepted, and document must not be written.
    if (form.isOpen() || form.result() != 0) {
        return kExitFailure; // the dialog's message is on standard error
    }
    const int written = WriteDocument(target, document, io);
    if (written == kExitSuccess) {
        // Read only after a successful write. The labels come from the merged document, so they
        // show the channels as they now are.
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
