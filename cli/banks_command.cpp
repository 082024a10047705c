// zelmora-cli banks: shows the bank allocation, or changes it as the bank allocation dialog's
// OK does with the given field values.

#include "channels/bank_allocation_form.h"
#include "cli/bank_lines.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/bank_allocation.h"
#include "model/channel_numbering.h"
#include "model/message_sink.h"

#include <ostream>
#include <sstream>

namespace zelmora::cli {
namespace {

// Shows the bank sizes, or changes them by driving the dialog's own form without a user. A run
// checks its arguments, asks for the lock if it is to change the file, loads the document, checks
// the output, types the values into the form and presses OK; the document is written only when the
// dialog's logic reports a change. The function is declared ahead of the command entry because
// that entry holds its address, while the function names the entry in its usage errors.
int RunBanks(const Arguments& arguments, CommandIo& io);

const Command kBanks{
    "banks",
    "show or change how the 70 memories are shared out among the banks",
    {{"FILE.rdf"}, {"FILE.rdf", "--set", "[--output]", "[--force]"}},
    "Without --set: one line per bank in use, e.g. \"Bank 1: 1-01 to 1-10 (10 memories)\".\n"
    "With --set: what OK of the bank allocation dialog does with those field values (missing\n"
    "fields are 0; text that is not a number counts as 0). A total other than 70 is adjusted\n"
    "as the dialog adjusts it: the adjusted values and \"Total adjusted to 70 memories\" are\n"
    "printed on standard error and nothing is written (exit 1); an empty bank before a used\n"
    "one is refused with \"Empty banks must be at end\" (exit 1). An allocation equal to the\n"
    "stored one writes nothing. A changed one is stored as the dialog stores it (current bank\n"
    "and cursors reset), to OUT or, without --output, over FILE by a safe save.\n",
    {{"",
      {{"set", OptionValue::Text, "N1[,N2,...,N7]", "the bank sizes, as typed into the dialog"},
       OutputOption(),
       ForceOption()}}},
    "",
    &RunBanks};

void PrintAllocation(const RadioDocument& document, std::ostream& out) {
    for (const std::string& line : BankAllocationLines(document)) {
        out << line << '\n';
    }
}

std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    // `getline` gives no field for the nothing after a last comma, so it is added here: "10,20,"
    // becomes "10", "20" and an empty field, while an empty text has no fields at all.
    if (!text.empty() && text.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

int RunBanks(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& operands = arguments.operands();
    if (operands.empty()) {
        return UsageError(kBanks, io, "no file named");
    }
    if (operands.size() > 1) {
        return UsageError(kBanks, io, "too many arguments");
    }
    DocumentOutput target = DocumentOutputOf(arguments, operands.front());
    const std::optional<std::string> set = arguments.value("set");
    // Showing writes no file, so these options without --set are refused rather than silently
    // ignored.
    if (!set && (target.output || target.force)) {
        return UsageError(kBanks, io, "--output and --force go with --set");
    }
    const std::vector<std::string> fields = set ? SplitFields(*set) : std::vector<std::string>{};
    // Checked before the file is touched. An empty value for --set ends up here too, as it splits
    // into no fields.
    if (set && (fields.empty() || fields.size() > static_cast<std::size_t>(kBankCount))) {
        return UsageError(kBanks, io, "--set takes one to seven values separated by commas");
    }

    RadioDocument document;
    // The lock is asked for before the load, so that the content changed below is what the file
    // holds while it is locked. A plain show asks for none.
    if ((set && !LockInputForChange(target, io)) || !LoadInput(target, document, io)) {
        return kExitFailure;
    }
    if (!set) {
        PrintAllocation(document, io.out);
        return kExitSuccess;
    }
    // Asked before the form runs, so an output that cannot be written ends the command before any
    // change is worked out.
    if (!OutputIsWritable(target, io)) {
        return kExitFailure;
    }

    // The dialog's own form, with the values typed into its fields and OK pressed.
    RadioDocument work;
    bool modified = false;
    CollectingMessageSink messages;
    // Set inside the callback and tested before `changed`, so that a refused allocation exits with
    // failure and is not reported as equal to the stored one.
    bool refused = false;
    const bool changed = channels::DoBankAllocation(
        document, work, modified, [&](channels::BankAllocationForm& form) {
            // Must come before the form opens and OK is pressed, so that what the form says is
            // collected for the error output below.
            form.setMessages(&messages);
            form.open();
            for (int bank = 0; bank < kBankCount; ++bank) {
                // Every field is typed over, so no stored size is left standing: "40,30" types 40,
                // 30 and then 0 into the other five.
                const std::string value =
                    static_cast<std::size_t>(bank) < fields.size() ? fields[bank] : "0";
                form.userType(channels::bank_id::kFirstBank + bank, QString::fromStdString(value));
            }
            form.userClick(forms::kIdOk);
            // A form still open after OK has turned the values down; its last message says why.
            if (form.isOpen()) {
                refused = true;
                const Message& said = messages.shown().back().message;
                if (said.text == "Total adjusted to 70 memories") {
                    // The fields now hold the adjusted sizes. They are read back and joined with
                    // commas, the form that --set takes, so the line can be used for the next try.
                    for (int bank = 0; bank < kBankCount; ++bank) {
                        io.err << (bank ? "," : "")
                               << form.text(channels::bank_id::kFirstBank + bank).toStdString();
                    }
                    io.err << "\n";
                }
                io.err << said.text << "\n";
                return -1;
            }
            return form.result();
        });
    if (refused) {
        return kExitFailure;
    }
    if (!changed) {
        io.out << "The allocation is the stored one: nothing written\n";
        return kExitSuccess;
    }
    const int written = WriteDocument(target, document, io);
    // The new allocation is listed only once it has been written.
    if (written == kExitSuccess) {
        PrintAllocation(document, io.out);
    }
    return written;
}

} // namespace
ZELMORA_CLI_COMMAND(kBanks);
} // namespace zelmora::cli
