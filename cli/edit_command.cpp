// zelmora-cli edit: changes one channel as the edit dialog does when the given fields are
// changed and OK is pressed: the dialog's own form runs, with its rules and checks.

#include "channels/edit_memory_form.h"
#include "channels/edit_memory_template.h"
#include "cli/channel_argument.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/document_output.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/message_sink.h"
#include "model/run_state.h"
#include "platform/profile.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <span>

namespace zelmora::cli {
namespace {

namespace id = channels::edit_id;

int RunEdit(const std::vector<std::string>& args, CommandIo& io);

const Command kEdit{
    "edit", "change one channel as the edit dialog does",
    "Usage: zelmora-cli edit FILE.rdf CHANNEL [field options] [--output OUT.rdf] [--force]\n"
    "Opens the edit dialog's form on CHANNEL, changes the given fields as a user typing them\n"
    "would, and presses OK. The dialog's messages go to standard error; when a check fails the\n"
    "command exits 1 and writes nothing. Without --output FILE is replaced (by a safe save);\n"
    "OUT is replaced only with --force. A channel that OK leaves unchanged writes nothing.\n"
    "\n"
    "CHANNEL: a label as the program shows it (1-05, PS-1L), a number 1 to 80, home,\n"
    "vfo-vhf, vfo-uhf, vfo-800 or vfo-sub.\n"
    "\n"
    "Fields (a field not given keeps what the dialog shows on opening). They take effect in\n"
    "this order, whatever order they are written in: --offset, --shift, --rx, --tx, then the\n"
    "others; each text field is typed and then left, so the receive and transmit frequencies\n"
    "are worked out again after each frequency field.\n"
    "  --offset none|minus|plus|tx   Transmit Offset (tx: a separate TX Frequency)\n"
    "  --shift MHZ                   Repeater Shift, as typed: 0.6, 600 (kHz), 1.6, \"5 MHz\"\n"
    "  --rx MHZ                      Receive frequency, e.g. 146.94; empty clears the memory\n"
    "  --tx MHZ                      Transmit frequency (only with --offset tx)\n"
    "  --tone HZ                     CTCSS tone: 67.0 ... 250.3, e.g. 88.5\n"
    "  --encode on|off               TX Encode\n"
    "  --decode on|off               RX Decode (turns TX Encode on)\n"
    "  --dcs CODE                    DCS code: 023 ... 754\n"
    "  --dcs-enable on|off           DCS Enable (turns TX Encode and RX Decode off)\n"
    "  --paging MODE                 none, trigger-page, page, code-squelch\n"
    "  --page-code DIGITS            three digits, e.g. 123\n"
    "  --alpha TEXT                  alpha tag, at most 5 characters\n"
    "  --alpha-enable on|off         Alpha Display Enable\n"
    "  --step KHZ                    Tune Step Size: 5, 10, 12.5, 15, 20, 25, 50\n"
    "  --power NAME                  high, low1, low2, low3\n"
    "  --skip on|off                 Skip on scan (memories and scan limits)\n"
    "  --mask on|off                 Mask (not for Home and the VFOs)\n"
    "  --am on|off                   AM Mode\n"
    "  --priority on|off             Priority Chan (memories 1 to 70)\n"
    "  --baud9600 on|off             9600 Baud\n"
    "  --comment TEXT                comment, at most 31 characters (memories 1 to 70)\n"
    "Other options:\n"
    "  --allow-any-frequency         accept any frequency above 0, as the program's\n"
    "                                AllowAnyFrequency setting does (which is also read)\n",
    &RunEdit};

enum class FieldKind { Radio, Text, Choice, Check };

struct Field {
    std::string_view option;
    FieldKind kind;
    int control;
};

// In the order in which a user filling the form gives them.
constexpr Field kFields[] = {
    {"--offset", FieldKind::Radio, id::kSimplexButton},
    {"--shift", FieldKind::Text, id::kShift},
    {"--rx", FieldKind::Text, id::kRxFrequency},
    {"--tx", FieldKind::Text, id::kTxFrequency},
    {"--tone", FieldKind::Choice, id::kTone},
    {"--encode", FieldKind::Check, id::kTxEncode},
    {"--decode", FieldKind::Check, id::kRxDecode},
    {"--dcs", FieldKind::Choice, id::kDcsCode},
    {"--dcs-enable", FieldKind::Check, id::kDcsEnable},
    {"--paging", FieldKind::Choice, id::kPagingMode},
    {"--page-code", FieldKind::Text, id::kPageCode},
    {"--alpha", FieldKind::Text, id::kAlphaTag},
    {"--alpha-enable", FieldKind::Check, id::kAlphaEnable},
    {"--step", FieldKind::Choice, id::kStep},
    {"--power", FieldKind::Choice, id::kPower},
    {"--skip", FieldKind::Check, id::kSkip},
    {"--mask", FieldKind::Check, id::kMask},
    {"--am", FieldKind::Check, id::kAmMode},
    {"--priority", FieldKind::Check, id::kPriority},
    {"--baud9600", FieldKind::Check, id::kBaud9600},
    {"--comment", FieldKind::Text, id::kComment},
};

const Field* FindField(std::string_view option) {
    const auto it = std::find_if(std::begin(kFields), std::end(kFields),
                                 [&](const Field& f) { return f.option == option; });
    return it == std::end(kFields) ? nullptr : &*it;
}

// Lower case without blanks and hyphens, so "low1" meets "Low 1" and "trigger-page" meets
// "Trigger Page".
std::string Folded(std::string_view text) {
    std::string folded;
    for (const char c : text) {
        if (c != ' ' && c != '-') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

std::optional<double> Number(std::string_view text) {
    try {
        std::size_t used = 0;
        const std::string s(text);
        const double value = std::stod(s, &used);
        return used == s.size() ? std::optional<double>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// The item of a drop-down list that a value names: tones and steps by their number, DCS codes
// by their three digits, the other lists by their text.
int ItemFor(const forms::Form& form, int control, std::string_view value) {
    const QStringList& items = form.items(control);
    for (int i = 0; i < items.size(); ++i) {
        const std::string item = items[i].toStdString();
        bool match = false;
        if (control == id::kTone || control == id::kStep) {
            const auto wanted = Number(value);
            const auto leading = Number(item.substr(0, item.find(' ')));
            match = wanted && leading && std::abs(*wanted - *leading) < 1e-6;
        } else if (control == id::kDcsCode) {
            const auto wanted = Number(value);
            const auto code = Number(item);
            match = wanted && code && *wanted == *code && value.find('.') == std::string::npos;
        } else {
            match = Folded(item) == Folded(value);
        }
        if (match) {
            return i;
        }
    }
    return -1;
}

std::string ItemsOf(const forms::Form& form, int control) {
    std::string list;
    for (const QString& item : form.items(control)) {
        list += (list.empty() ? "" : ", ") + item.toStdString();
    }
    return list;
}

struct Failure {
    int exitCode;
    std::string message;
};

std::optional<Failure> Unavailable(std::string_view option, const std::string& channel) {
    return Failure{kExitFailure, std::string(option) + ": the field cannot be changed for " +
                                     channel + " (it is disabled in the edit dialog)"};
}

// Leaves a text field the way Tab does, so the dialog's rules for a field losing the focus run.
void Leave(forms::Form& form) {
    form.userTab(true);
}

std::optional<Failure> ApplyField(forms::Form& form, const Field& field, const std::string& value,
                                  const std::string& channel, CommandIo& io) {
    switch (field.kind) {
    case FieldKind::Radio: {
        static const std::map<std::string, int> kOffsets = {{"none", id::kSimplexButton},
                                                            {"minus", id::kMinusButton},
                                                            {"plus", id::kPlusButton},
                                                            {"tx", id::kSeparateTxButton}};
        const auto it = kOffsets.find(value);
        if (it == kOffsets.end()) {
            return Failure{kExitUsage,
                           "--offset takes none, minus, plus or tx, not '" + value + "'"};
        }
        if (!form.isChecked(it->second) && !form.userClick(it->second)) {
            return Unavailable(field.option, channel);
        }
        return std::nullopt;
    }
    case FieldKind::Check: {
        if (value != "on" && value != "off") {
            return Failure{kExitUsage,
                           std::string(field.option) + " takes on or off, not '" + value + "'"};
        }
        if (form.isChecked(field.control) != (value == "on") && !form.userClick(field.control)) {
            return Unavailable(field.option, channel);
        }
        return std::nullopt;
    }
    case FieldKind::Choice: {
        const int item = ItemFor(form, field.control, value);
        if (item < 0) {
            return Failure{kExitUsage, std::string(field.option) + ": '" + value +
                                           "' is none of: " + ItemsOf(form, field.control)};
        }
        if (form.selection(field.control) != item && !form.userChoose(field.control, item)) {
            return Unavailable(field.option, channel);
        }
        return std::nullopt;
    }
    case FieldKind::Text: {
        if (!form.userFocus(field.control)) {
            if (field.control == id::kTxFrequency) {
                return Failure{kExitFailure, "--tx: the transmit frequency can be typed only "
                                             "with a separate TX Frequency (--offset tx)"};
            }
            return Unavailable(field.option, channel);
        }
        const QString typed = QString::fromStdString(value);
        form.userType(field.control, typed);
        if (form.text(field.control) != typed && form.textLimit(field.control) > 0 &&
            typed.size() > form.textLimit(field.control)) {
            io.err << "zelmora-cli edit: " << field.option << ": only the first "
                   << form.textLimit(field.control) << " characters are taken\n";
        }
        Leave(form);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

bool AllowAnyFrequencySetting() {
    platform::Profile profile;
    return profile.read(QStringLiteral("AllowAnyFrequency"), QStringLiteral("0")).startsWith(u'1');
}

int RunEdit(const std::vector<std::string>& args, CommandIo& io) {
    DocumentOutput target;
    std::string channelText;
    bool allowAny = false;
    std::map<const Field*, std::string> given;
    int positional = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--force") {
            target.force = true;
        } else if (arg == "--allow-any-frequency") {
            allowAny = true;
        } else if (arg == "--output") {
            if (!hasValue) {
                return UsageError(kEdit, io, "--output needs a file name");
            }
            target.output = args[++i];
        } else if (const Field* field = FindField(arg)) {
            if (!hasValue) {
                return UsageError(kEdit, io, arg + " needs a value");
            }
            if (given.contains(field)) {
                return UsageError(kEdit, io, arg + " is given twice");
            }
            given[field] = args[++i];
        } else if (arg.starts_with("--")) {
            return UsageError(kEdit, io, "unknown option '" + arg + "'");
        } else if (positional == 0) {
            target.input = arg;
            ++positional;
        } else if (positional == 1) {
            channelText = arg;
            ++positional;
        } else {
            return UsageError(kEdit, io, "too many arguments");
        }
    }
    if (positional < 2) {
        return UsageError(kEdit, io, positional == 0 ? "no file named" : "no channel named");
    }

    RadioDocument document;
    if (!LoadInput(target, document, io)) {
        return kExitFailure;
    }
    const std::optional<int> channel = ParseChannelArgument(document, channelText);
    if (!channel) {
        return UsageError(kEdit, io, "'" + channelText + "' names no channel");
    }
    if (!OutputIsWritable(target, io)) {
        return kExitFailure;
    }
    const std::string label = ChannelLabel(document, *channel);

    RadioDocument work = document;
    RunState runState;
    StreamMessageSink messages(io.err);
    channels::EditMemoryForm form(work, *channel, runState.bandMemory,
                                  {false, allowAny || AllowAnyFrequencySetting()});
    form.setMessages(&messages);
    if (!form.open()) {
        io.err << "zelmora-cli edit: " << label << " has no record to edit\n";
        return kExitFailure;
    }
    for (const Field& field : kFields) {
        const auto it = given.find(&field);
        if (it == given.end()) {
            continue;
        }
        if (const auto failure = ApplyField(form, field, it->second, label, io)) {
            if (failure->exitCode == kExitUsage) {
                return UsageError(kEdit, io, failure->message);
            }
            io.err << "zelmora-cli edit: " << failure->message << "\n";
            return failure->exitCode;
        }
    }
    form.userClick(forms::kIdOk);
    if (form.isOpen()) {
        return kExitFailure; // a check refused the input; its message is on standard error
    }
    if (form.result() < 0 || work == document) {
        io.out << label << ": no change, nothing written\n";
        return kExitSuccess;
    }
    CheckBankCursors(work);
    const int written = WriteDocument(target, work, io);
    if (written == kExitSuccess) {
        io.out << label << ": stored in " << PrintableText(target.output.value_or(target.input))
               << "\n";
    }
    return written;
}

} // namespace
ZELMORA_CLI_COMMAND(kEdit);
} // namespace zelmora::cli
