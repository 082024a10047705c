// zelmora-cli edit: changes one channel as the edit dialog does when the given fields are
// changed and OK is pressed: the options become a ChannelEdit, which the dialog's own rules
// and checks (ApplyChannelEdit) store.

#include "cli/channel_argument.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "cli/operands.h"
#include "model/bank_table.h"
#include "model/channel_edit.h"
#include "model/channel_edit_text.h"
#include "model/channel_numbering.h"
#include "model/message_sink.h"
#include "model/run_state.h"

#include <algorithm>
#include <ostream>

namespace zelmora::cli {
namespace {

// Declared first because kEdit stores its address, and the body reads kEdit in turn.
int RunEdit(const Arguments& arguments, CommandIo& io);

// Every field is declared as text, so the option parser does not judge the values.
// SetFieldFromText() does that later, in the order of effect.
Option Field(const char* name, const char* valueName, const char* help) {
    return {name, OptionValue::Text, valueName, help};
}

// The field group must stay first in the option list: RunEdit() takes the front group as the set
// of channel fields. An option put in the second group would not reach the edit.
const Command kEdit{
    "edit",
    "change one channel as the edit dialog does",
    {{"FILE.rdf", "CHANNEL", "[field options]", "[--output]", "[--force]"}},
    "Changes the given fields of CHANNEL as a user typing them into the edit dialog would,\n"
    "and presses OK. The dialog's messages go to standard error; when a check fails the\n"
    "command exits 1 and writes nothing. Without --output FILE is replaced (by a safe save);\n"
    "OUT is replaced only with --force. A channel that OK leaves unchanged writes nothing.\n"
    "\n"
    "CHANNEL: a label as the program shows it (1-05, PS-1L), a number 1 to 80, home,\n"
    "vfo-vhf, vfo-uhf, vfo-800 or vfo-sub.\n"
    "\n",
    {{"Fields (a field not given keeps what the dialog shows on opening). They take effect in\n"
      "this order, whatever order they are written in: --offset, --shift, --rx, --tx, then the\n"
      "others; each text field is typed and then left, so the receive and transmit frequencies\n"
      "are worked out again after each frequency field. A frequency or shift must be a number\n"
      "with a decimal point (a unit, MHz or kHz, may follow); anything else is refused. Each\n"
      "field is given once. --alpha and --comment take any text, even one that looks like an\n"
      "option (--comment --help sets the comment to \"--help\"); a value of the other fields\n"
      "that is not one of theirs is refused.\n",
      {Field("offset", "none|minus|plus|tx", "Transmit Offset (tx: a separate TX Frequency)"),
       Field("shift", "MHZ", "Repeater Shift, as typed: 0.6, 600 (kHz), 1.6, \"5 MHz\""),
       Field("rx", "MHZ", "Receive frequency, e.g. 146.94; empty clears the memory"),
       Field("tx", "MHZ", "Transmit frequency (only with --offset tx)"),
       Field("tone", "HZ", "CTCSS tone: 67.0 ... 250.3, e.g. 88.5"),
       Field("encode", "on|off", "TX Encode"),
       Field("decode", "on|off", "RX Decode (turns TX Encode on)"),
       Field("dcs", "CODE", "DCS code: 023 ... 754"),
       Field("dcs-enable", "on|off", "DCS Enable (turns TX Encode and RX Decode off)"),
       Field("paging", "MODE", "none, trigger-page, page, code-squelch"),
       Field("page-code", "DIGITS", "three digits, e.g. 123"),
       Field("alpha", "TEXT", "alpha tag, at most 5 characters"),
       Field("alpha-enable", "on|off", "Alpha Display Enable"),
       Field("step", "KHZ", "Tune Step Size: 5, 10, 12.5, 15, 20, 25, 50"),
       Field("power", "NAME", "high, low1, low2, low3"),
       Field("skip", "on|off", "Skip on scan (memories 1 to 70)"),
       Field("mask", "on|off", "Mask (not for Home and the VFOs)"),
       Field("am", "on|off", "AM Mode"),
       Field("priority", "on|off", "Priority Chan (memories 1 to 70)"),
       Field("baud9600", "on|off", "9600 Baud"),
       Field("comment", "TEXT", "comment, at most 31 characters (memories 1 to 70)")}},
     {"Other options:\n", {AllowAnyFrequencyOption(), OutputOption(), ForceOption()}}},
    "",
    &RunEdit};

int RunEdit(const Arguments& arguments, CommandIo& io) {
    // The input name is still empty here; the first operand fills it in below, through the pointer
    // given to Operands.
    DocumentOutput target = DocumentOutputOf(arguments, {});
    std::string channelText;
    std::vector<std::pair<std::string, std::string>> given;
    // Every option of the field group goes to the channel field table, which refuses a name it
    // has no field for: a field declared here and missing there cannot be dropped without a word.
    const std::vector<Option>& fieldOptions = kEdit.options.front().options;
    for (const auto& [name, value] : arguments.given()) {
        // Passes over options of the other group, such as --output and --force, which are read
        // elsewhere.
        if (std::none_of(fieldOptions.begin(), fieldOptions.end(),
                         [&](const Option& option) { return option.name == name; })) {
            continue;
        }
        // A repeat is refused rather than letting one value win: --rx 146.94 --rx 147.0 is a usage
        // error, even when both values are equal.
        if (std::any_of(given.begin(), given.end(),
                        [&](const auto& g) { return g.first == name; })) {
            return UsageError(kEdit, io, "--" + name + " is given twice");
        }
        if (!FindFieldByOption(name)) {
            return UsageError(kEdit, io, "--" + name + ": no such field");
        }
        given.emplace_back(name, value);
    }
    // Operands are taken in this order: the first word is the file, the second the channel, and a
    // third is refused.
    Operands operands{{&target.input, "no file named"}, {&channelText, "no channel named"}};
    for (const std::string& arg : arguments.operands()) {
        if (!operands.take(arg)) {
            return UsageError(kEdit, io, "too many arguments");
        }
    }
    if (const char* missing = operands.missing()) {
        return UsageError(kEdit, io, missing);
    }

    RadioDocument document;
    // The lock comes before the load, so that the content read here is still the file's content
    // when the changed document replaces it.
    if (!LockInputForChange(target, io) || !LoadInput(target, document, io)) {
        return kExitFailure;
    }
    // Needs the loaded document to resolve the name, so a wrong channel is reported only after the
    // file has been read.
    const std::optional<int> channel = ParseChannelArgument(document, channelText);
    if (!channel) {
        return UsageError(kEdit, io, "'" + channelText + "' names no channel");
    }
    if (!OutputIsWritable(target, io)) {
        return kExitFailure;
    }
    const std::string label = ChannelLabel(document, *channel);

    // The edit is made on a copy. The loaded document stays as it was, to tell at the end whether
    // anything changed.
    RadioDocument work = document;
    RunState runState;
    if (!ChannelAt(work, *channel)) {
        io.err << "zelmora-cli edit: " << label << " has no record to edit\n";
        return kExitFailure;
    }
    // The options in the order they take effect; the first that names no value stops there.
    ChannelEdit typed;
    // Bad values and cuts are only noted in the loop. What is reported depends on which field
    // stops the edit, known after TypeChannelEdit().
    std::optional<std::pair<ChannelField, std::string>> badValue;
    std::vector<std::pair<ChannelField, int>> cuts;
    // Goes through the field table, not the command line, so the order of writing does not matter:
    // with --tx 147.0 --offset tx the offset is still read first.
    for (const ChannelFieldInfo* field : EditableFields()) {
        const auto it = std::find_if(given.begin(), given.end(),
                                     [&](const auto& g) { return g.first == field->option; });
        if (it == given.end()) {
            continue;
        }
        const FieldTextResult read = SetFieldFromText(typed, *field, it->second);
        if (read.error) {
            badValue.emplace(field->field, *read.error);
            // Fields after the bad one are not read, so `typed` holds just those before it.
            break;
        }
        if (read.cutTo) {
            cuts.emplace_back(field->field, *read.cutTo);
        }
    }
    const TypedChannelEdit entered = TypeChannelEdit(work, *channel, runState.bandMemory, typed);
    // A field the dialog disables refuses the change where a user would meet it: before a
    // later option's bad value.
    const UnavailableField* unavailable = entered.unavailable ? &*entered.unavailable : nullptr;
    // Of the two problems the one at the earlier field is reported; at the same field the
    // unavailable one wins. The comparison relies on ChannelField values being declared in the
    // order the fields take effect.
    if (unavailable && badValue && badValue->first < unavailable->field) {
        unavailable = nullptr;
    }
    // The field where the edit ends. Cuts are reported only for fields before it: if Tx is
    // unavailable, --tx 147.0 --alpha ABCDEFG prints the refusal of --tx and says nothing of the
    // shortened tag.
    const ChannelField stop = unavailable ? unavailable->field
                              : badValue  ? badValue->first
                                          : ChannelField::Name; // after every edit field
    for (const auto& [field, limit] : cuts) {
        if (field < stop) {
            io.err << "zelmora-cli edit: --" << FieldInfo(field).option << ": only the first "
                   << limit << " characters are taken\n";
        }
    }
    if (unavailable) {
        io.err << "zelmora-cli edit: --" << FieldInfo(unavailable->field).option << ": "
               << unavailable->reason
               << (unavailable->field == ChannelField::Tx ? " (--offset tx)" : "") << "\n";
        return kExitFailure;
    }
    if (badValue) {
        // Only the dashes are added, as the error text is expected to begin with the option's
        // name.
        return UsageError(kEdit, io, "--" + badValue->second);
    }
    // Works on `entered.edit`, the result of typing the fields, not on the raw `typed` values.
    // Both steps use the same band memory.
    const ChannelEditOutcome outcome = ApplyChannelEdit(
        work, *channel, entered.edit, runState.bandMemory, AllowsAnyFrequency(arguments));
    StreamMessageSink messages(io.err);
    // Shown before the result is looked at, so messages appear for an accepted edit as well as a
    // refused one.
    for (const ChannelEditMessage& shown : outcome.messages) {
        messages.show(shown.message);
    }
    if (outcome.result == ChannelEditResult::Refused) {
        return kExitFailure; // a check refused the input; its message is on standard error
    }
    // Compares whole documents, so giving a field the value it already has counts as no change.
    // With --output, OUT is then not created either, and the exit code is still 0.
    if (work == document) {
        io.out << label << ": no change, nothing written\n";
        return kExitSuccess;
    }
    // Comes after the comparison, so nothing it does to `work` can turn an unchanged edit into a
    // write.
    CheckBankCursors(work);
    const int written = WriteDocument(target, work, io);
    // Only success is announced here; WriteDocument() has already given the message for a failure.
    if (written == kExitSuccess) {
        io.out << label << ": stored in " << PrintableText(target.output.value_or(target.input))
               << "\n";
    }
    return written;
}

} // namespace
// Stays below kEdit, which must be initialised before it is copied into the command table.
ZELMORA_CLI_COMMAND(kEdit);
} // namespace zelmora::cli
