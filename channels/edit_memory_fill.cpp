/*
 * Fills the edit form from named text values by clicking, choosing and typing as a user would, so
 * that the form's own rules decide what is allowed and what follows from it. FillEditForm() checks
 * the names, then walks FillFields() in its fixed order and hands each given value to
 * ApplyField(). The first failure ends the run, and what was applied before it stays in the form.
 */
#include "channels/edit_memory_fill.h"

#include "channels/edit_memory_template.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace zelmora::channels {
namespace {

namespace id = edit_id;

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
        // The whole text has to be a number: "12abc" stops after two characters and gives nothing.
        // An empty text makes stod throw and ends in the catch below.
        return used == s.size() ? std::optional<double>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// A decimal number with a point, and perhaps a unit, as a frequency or shift is meant: "146.52",
// ".6", "600 kHz", "5 MHz". The dialog would read "146,52" as 146 and "abc" as 0.
bool IsDecimalWithUnit(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
    };
    // Counts digits on both sides of the point, so ".6" and "146." pass and a lone "." does not.
    int digits = 0;
    const auto skipDigits = [&] {
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
            ++digits;
        }
    };
    skipBlanks();
    skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        skipDigits();
    }
    if (digits == 0) {
        return false;
    }
    skipBlanks();
    // Whatever follows the number has to be a known unit or nothing. "600 kHz" leaves "khz" and
    // passes; "146,52" leaves ",52" and is refused. Folded() does not remove tabs, so trailing
    // ones are cut off next.
    std::string unit = Folded(text.substr(i));
    unit.erase(unit.find_last_not_of('\t') + 1);
    return unit.empty() || unit == "mhz" || unit == "khz" || unit == "m" || unit == "k";
}

// The item of a drop-down list that a value names: tones and steps by their number, DCS codes
// by their three digits, the other lists by their text.
int ItemFor(const forms::Form& form, int control, std::string_view value) {
    // Returns the index of the first matching item, or -1, which the caller reports together with
    // the list.
    const QStringList& items = form.items(control);
    for (int i = 0; i < items.size(); ++i) {
        const std::string item = items[i].toStdString();
        bool match = false;
        if (control == id::kTone || control == id::kStep) {
            const auto wanted = Number(value);
            // Only the item's text up to its first blank is read, so a unit after the number does
            // not matter. The comparison allows for rounding in the parsed values.
            const auto leading = Number(item.substr(0, item.find(' ')));
            match = wanted && leading && std::abs(*wanted - *leading) < 1e-6;
        } else if (control == id::kDcsCode) {
            const auto wanted = Number(value);
            const auto code = Number(item);
            // Compared as numbers, so "23" finds "023". A value with a point, such as "23.0", is
            // refused although it is numerically equal.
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

FillFailure Unavailable(const FillField& field, const std::string& channel) {
    return {FillFailure::Unavailable, std::string(field.name),
            std::string(field.name) + ": the field cannot be changed for " + channel +
                " (it is disabled in the edit dialog)"};
}

FillFailure BadValue(const FillField& field, std::string message) {
    return {FillFailure::BadValue, std::string(field.name), std::string(field.name) + message};
}

// Returns nothing on success. Text that is too long is no failure: it is noted in result.cut and
// the fill goes on.
std::optional<FillFailure> ApplyField(EditMemoryForm& form, const FillField& field,
                                      const std::string& value, const std::string& channel,
                                      FillResult& result) {
    switch (field.kind) {
    case FillFieldKind::Radio: {
        static const std::map<std::string, int> kOffsets = {{"none", id::kSimplexButton},
                                                            {"minus", id::kMinusButton},
                                                            {"plus", id::kPlusButton},
                                                            {"tx", id::kSeparateTxButton}};
        const auto it = kOffsets.find(value);
        if (it == kOffsets.end()) {
            return BadValue(field, " takes none, minus, plus or tx, not '" + value + "'");
        }
        // A button that is already set is not clicked, so a disabled control fails only when it
        // would have to change. The check boxes and lists below follow the same rule.
        if (!form.isChecked(it->second) && !form.userClick(it->second)) {
            return Unavailable(field, channel);
        }
        return std::nullopt;
    }
    case FillFieldKind::Check: {
        if (value != "on" && value != "off") {
            return BadValue(field, " takes on or off, not '" + value + "'");
        }
        // A click toggles the box, so it is made only when the state differs: "off" on a ticked
        // box clicks, "off" on an empty one does not.
        if (form.isChecked(field.control) != (value == "on") && !form.userClick(field.control)) {
            return Unavailable(field, channel);
        }
        return std::nullopt;
    }
    case FillFieldKind::Choice: {
        const int item = ItemFor(form, field.control, value);
        if (item < 0) {
            return BadValue(field, ": '" + value + "' is none of: " + ItemsOf(form, field.control));
        }
        if (form.selection(field.control) != item && !form.userChoose(field.control, item)) {
            return Unavailable(field, channel);
        }
        return std::nullopt;
    }
    case FillFieldKind::Text: {
        // The focus is asked for before the value is looked at, so a disabled text field fails
        // even if the value equals what it shows.
        if (!form.userFocus(field.control)) {
            if (field.control == id::kTxFrequency) {
                return FillFailure{FillFailure::Unavailable, std::string(field.name),
                                   "tx: the transmit frequency can be typed only with a separate "
                                   "TX Frequency"};
            }
            return Unavailable(field, channel);
        }
        // An empty value skips the number check and is typed as it is.
        if (field.number && !value.empty() && !IsDecimalWithUnit(value)) {
            const bool comma = value.find(',') != std::string::npos;
            return BadValue(field, ": '" + value + "' is not a number" +
                                       (comma ? " (the decimal mark is a point)" : ""));
        }
        const QString typed = QString::fromStdString(value);
        form.userType(field.control, typed);
        // The form's own limit wins; `kept` serves where the form has none. For "alpha", kept 5,
        // seven characters without a form limit are noted as cut to 5.
        const int limit =
            form.textLimit(field.control) > 0 ? form.textLimit(field.control) : field.kept;
        if (limit > 0 && typed.size() > limit) {
            result.cut.emplace_back(std::string(field.name), limit);
        }
        form.userTab(true); // leaves the field, so the rules for a field losing the focus run
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace

// The order here is the order in which fields are applied, whatever order the caller used.
// "offset" has to come before "tx", because the transmit frequency takes the focus only once a
// separate TX frequency is chosen. For "offset" the control is only nominal: ApplyField() picks
// the button from the value.
const std::vector<FillField>& FillFields() {
    static const std::vector<FillField> kFields = {
        {"offset", FillFieldKind::Radio, id::kSimplexButton},
        {"shift", FillFieldKind::Text, id::kShift, true},
        {"rx", FillFieldKind::Text, id::kRxFrequency, true},
        {"tx", FillFieldKind::Text, id::kTxFrequency, true},
        {"tone", FillFieldKind::Choice, id::kTone},
        {"encode", FillFieldKind::Check, id::kTxEncode},
        {"decode", FillFieldKind::Check, id::kRxDecode},
        {"dcs", FillFieldKind::Choice, id::kDcsCode},
        {"dcs-enable", FillFieldKind::Check, id::kDcsEnable},
        {"paging", FillFieldKind::Choice, id::kPagingMode},
        {"page-code", FillFieldKind::Text, id::kPageCode},
        {"alpha", FillFieldKind::Text, id::kAlphaTag, false, 5},
        {"alpha-enable", FillFieldKind::Check, id::kAlphaEnable},
        {"step", FillFieldKind::Choice, id::kStep},
        {"power", FillFieldKind::Choice, id::kPower},
        {"skip", FillFieldKind::Check, id::kSkip},
        {"mask", FillFieldKind::Check, id::kMask},
        {"am", FillFieldKind::Check, id::kAmMode},
        {"priority", FillFieldKind::Check, id::kPriority},
        {"baud9600", FillFieldKind::Check, id::kBaud9600},
        {"comment", FillFieldKind::Text, id::kComment},
    };
    return kFields;
}

// Names match exactly, including case. The pointer leads into the static table, so it stays valid;
// an unknown name gives null.
const FillField* FindFillField(std::string_view name) {
    const auto& fields = FillFields();
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const FillField& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

FillResult FillEditForm(EditMemoryForm& form, const std::string& label,
                        const std::vector<std::pair<std::string, std::string>>& values) {
    FillResult result;
    // All names are checked before the form is touched, so a misspelt one leaves it unchanged. Bad
    // values show up only later, field by field.
    for (const auto& [name, value] : values) {
        if (!FindFillField(name)) {
            result.failure = FillFailure{FillFailure::BadValue, name, name + ": no such field"};
            return result;
        }
    }
    for (const FillField& field : FillFields()) {
        // The last value given for a field counts.
        const auto it = std::find_if(values.rbegin(), values.rend(),
                                     [&](const auto& v) { return v.first == field.name; });
        if (it == values.rend()) {
            continue;
        }
        // An earlier value for the same field is never applied or checked. On failure, cuts noted
        // so far stay in the result beside it.
        if (auto failure = ApplyField(form, field, it->second, label, result)) {
            result.failure = std::move(failure);
            return result;
        }
    }
    return result;
}

} // namespace zelmora::channels
