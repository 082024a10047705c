/*
 * Keeps one table row for each channel field and converts between a field's small numbers and
 * their texts. Lookups hand out references or pointers into that static table, valid for the whole
 * run of the program. The index-to-text functions fill the item lists of the choice fields, and
 * ParseChoice goes the other way, from a typed text to an item's index. A text that names nothing
 * gives an empty optional, a null pointer or false, so callers have to test before they use the
 * result.
 */
#include "model/channel_fields.h"

#include "model/channel_value_texts.h"
#include "model/memory_channel.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace zelmora {
namespace {

// The frequency fields and the shift box take ten characters.
constexpr int kFrequencyFieldChars = 10;
// Counted in characters by SetFieldFromText, so a comment with accented letters may take more than
// 31 bytes.
constexpr int kCommentChars = 31;

using F = ChannelField;
using I = FieldInput;

// Rows must stand in the order of ChannelField, because FieldInfo uses the enumerator as an index.
// The last three values of a row are typedLimit, kept and number, and a row that leaves them out
// gets 0, 0 and false. The alpha row passes 0 first, so its field accepts a longer text as typed
// and only the record's size limits what is kept.
constexpr std::array<ChannelFieldInfo, 26> kFields{{
    {F::Offset, I::Radio, rec::kOffsetDirection, "offset", "Duplex", "", "Transmit Offset",
     "offset"},
    {F::Shift, I::Text, std::nullopt, "shift", "Offset", "", "Repeater Shift", "repeater shift",
     kFrequencyFieldChars, 0, true},
    {F::Rx, I::Text, std::nullopt, "rx", "Frequency", "", "Receive", "receive frequency",
     kFrequencyFieldChars, 0, true},
    {F::Tx, I::Text, std::nullopt, "tx", "Offset", "", "Transmit", "transmit frequency",
     kFrequencyFieldChars, 0, true},
    {F::Tone, I::Choice, std::nullopt, "tone", "rToneFreq", "", "Tone (Hz)", "tone"},
    {F::Encode, I::Check, std::nullopt, "encode", "Tone", "", "TX Encode", ""},
    {F::Decode, I::Check, std::nullopt, "decode", "Tone", "", "RX Decode", ""},
    {F::Dcs, I::Choice, std::nullopt, "dcs", "DtcsCode", "", "Code", "DCS code"},
    {F::DcsEnable, I::Check, std::nullopt, "dcs-enable", "Tone", "", "Enable", ""},
    {F::Paging, I::Choice, rec::kPagingMode, "paging", "Comment", "paging", "Mode", "paging mode"},
    {F::PageCode, I::Text, std::nullopt, "page-code", "Comment", "page-code", "Page Code",
     "page code"},
    {F::Alpha, I::Text, std::nullopt, "alpha", "Name", "", "Alpha Display", "alpha tag", 0,
     static_cast<int>(rec::kAlphaTagSize)},
    {F::AlphaEnable, I::Check, rec::kAlphaDisplay, "alpha-enable", "Comment", "alpha-enable",
     "Enable", "alpha display"},
    {F::Step, I::Choice, rec::kTuneStepIndex, "step", "TStep", "", "Tune Step Size", "tune step"},
    {F::Power, I::Choice, rec::kPower, "power", "Power", "", "TX Power", "TX power"},
    {F::Skip, I::Check, std::nullopt, "skip", "Skip", "", "Skip on scan", "skip on scan"},
    {F::Mask, I::Check, std::nullopt, "mask", "Comment", "mask", "Mask", "in use"},
    {F::Am, I::Check, rec::kAm, "am", "Mode", "", "AM Mode", "AM mode"},
    {F::Priority, I::Check, rec::kPriority, "priority", "Comment", "priority", "Priority Chan",
     "priority"},
    {F::Baud9600, I::Check, rec::kBaud9600Off, "baud9600", "Comment", "baud9600", "9600 Baud",
     "9600 baud"},
    {F::Comment, I::Text, std::nullopt, "comment", "Comment", "", "Comment", "comment",
     kCommentChars},
    {F::Programmed, I::None, rec::kProgrammed, "", "", "", "", "programmed"},
    {F::SkipCopy, I::None, rec::kSkipCopy, "", "", "", "", "skip copy"},
    {F::Rxref, I::None, rec::kRxref, "", "", "", "rxref", "rxref"},
    {F::Txref, I::None, rec::kTxref, "", "", "", "txref", "txref"},
    {F::Name, I::None, std::nullopt, "", "Name", "", "", "name"},
}};

// Lower case without blanks and hyphens, so "low1" meets "Low 1".
std::string Folded(std::string_view text) {
    // Tabs are not dropped, which is why IsDecimalWithUnit trims them itself.
    std::string folded;
    for (const char c : text) {
        if (c != ' ' && c != '-') {
            // The cast to unsigned char matters for bytes above 0x7F: std::tolower is undefined
            // for negative values other than EOF.
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

// Typed numbers always take a decimal point: from_chars ignores the locale the toolkit sets from
// the environment, where strtod would read "88.5" as 88 under a comma locale.
std::optional<double> Number(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first. A
    // text of blanks alone is no number.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(first);
    // The text still holds at least one character here, so front() is valid. A lone "+" leaves an
    // empty range, which from_chars reports as an error.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [used, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "88.5x" gives no value rather than 88.5, and so does a
    // number with a unit or a trailing blank.
    return error == std::errc() && used == end ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::span<const ChannelFieldInfo> ChannelFields() {
    return kFields;
}

const ChannelFieldInfo& FieldInfo(ChannelField field) {
    // There is no range check: the value must be one of the enumerators.
    return kFields[static_cast<std::size_t>(field)];
}

const ChannelFieldInfo* FindFieldByOption(std::string_view option) {
    const auto it = std::find_if(kFields.begin(), kFields.end(), [&](const ChannelFieldInfo& f) {
        // Rows that no edit sets hold an empty option; without the first test an empty search text
        // would find the Programmed row.
        return !f.option.empty() && f.option == option;
    });
    return it == kFields.end() ? nullptr : &*it;
}

const ChannelFieldInfo* FindFieldByExtensionKey(std::string_view key) {
    const auto it = std::find_if(kFields.begin(), kFields.end(), [&](const ChannelFieldInfo& f) {
        // Most rows have no key, the offset row first of all, so an empty key has to be ruled out
        // here too.
        return !f.extensionKey.empty() && f.extensionKey == key;
    });
    return it == kFields.end() ? nullptr : &*it;
}

std::vector<const ChannelFieldInfo*> EditableFields() {
    // Table order is kept, and with it the order in which the edits take effect: offset, shift,
    // receive, transmit, then the rest.
    std::vector<const ChannelFieldInfo*> fields;
    for (const ChannelFieldInfo& f : kFields) {
        if (!f.option.empty()) {
            fields.push_back(&f);
        }
    }
    return fields;
}

std::string CtcssToneText(int index) {
    if (index < 0 || index >= static_cast<int>(CtcssToneTable.size())) {
        return {};
    }
    const int tone = CtcssToneTable[static_cast<std::size_t>(index)];
    // The table holds tenths of a hertz, so 885 becomes "88.5". Integer arithmetic keeps the text
    // free of rounding and of the locale's decimal mark.
    return std::to_string(tone / 10) + "." + std::to_string(tone % 10);
}

std::string DcsCodeText(int index) {
    if (index < 0 || index >= static_cast<int>(DcsCodeTable.size())) {
        return {};
    }
    char text[8];
    // Padding to three digits keeps leading zeros: 23 is shown as "023".
    std::snprintf(text, sizeof text, "%03d", DcsCodeTable[static_cast<std::size_t>(index)]);
    return text;
}

std::string TuneStepKhzText(int index) {
    // Unlike the two functions above, this one has no empty result: the index goes through
    // ShownTuneStep, whose result must lie within the table. Units are hundredths of a kilohertz,
    // so 1250 gives "12.50" and 625 gives "6.25".
    const int units = TuneStepUnits[static_cast<std::size_t>(ShownTuneStep(index))];
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", units / 100, units % 100);
    return text;
}

namespace {

std::vector<std::string> BuildChoiceTexts(ChannelField field) {
    std::vector<std::string> texts;
    const auto add = [&](const auto& table) {
        for (const auto& text : table) {
            texts.emplace_back(text);
        }
    };
    switch (field) {
    case ChannelField::Tone:
        for (int i = 0; i < static_cast<int>(CtcssToneTable.size()); ++i) {
            texts.push_back(CtcssToneText(i));
        }
        break;
    case ChannelField::Dcs:
        for (int i = 0; i < static_cast<int>(DcsCodeTable.size()); ++i) {
            texts.push_back(DcsCodeText(i));
        }
        break;
    case ChannelField::Paging:
        add(PagingModeTexts);
        break;
    case ChannelField::Step:
        add(TuneStepTexts);
        break;
    case ChannelField::Power:
        add(PowerTexts);
        break;
    // A field without a list still gets an empty vector, which keeps the cache in ChoiceTexts
    // aligned with the enumerators.
    default:
        break;
    }
    return texts;
}

} // namespace

const std::vector<std::string>& ChoiceTexts(ChannelField field) {
    // Built once: every CSV row and typed choice looks its text up here. Name is the last field.
    static const auto kTexts = [] {
        std::vector<std::vector<std::string>> all;
        // An enumerator added after Name would get no entry, and looking it up would read past the
        // end; the bound must move with the last field.
        for (int f = 0; f <= static_cast<int>(ChannelField::Name); ++f) {
            all.push_back(BuildChoiceTexts(static_cast<ChannelField>(f)));
        }
        return all;
    }();
    return kTexts[static_cast<std::size_t>(field)];
}

// Tones and steps are compared as numbers, DCS codes are looked up by their value, and the other
// lists are compared as folded text. The result is an index into ChoiceTexts(field); a field
// without a list never matches.
std::optional<int> ParseChoice(ChannelField field, std::string_view text) {
    const std::vector<std::string>& items = ChoiceTexts(field);
    if (field == ChannelField::Tone || field == ChannelField::Step) {
        const auto wanted = Number(text);
        if (!wanted) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string& item = items[i];
            // Only the part before the first blank is read, so an item such as "12.5 kHz" would
            // count as 12.5. An item without a blank is read whole, since substr accepts npos as a
            // length.
            const auto leading = Number(std::string_view(item).substr(0, item.find(' ')));
            // Comparing values lets "88.50" find "88.5". The tolerance absorbs rounding in the
            // doubles and is far smaller than the tenth that separates tones.
            if (leading && std::abs(*wanted - *leading) < 1e-6) {
                return static_cast<int>(i);
            }
        }
        return std::nullopt;
    }
    if (field == ChannelField::Dcs) {
        const auto wanted = Number(text);
        // Going by value lets both "23" and "023" name the same code. A point is refused even in
        // "23.0", and the floor test catches fractions written without one, such as "235e-1". The
        // range test comes before the cast to int, which is undefined for values an int can't
        // hold.
        if (!wanted || text.find('.') != std::string_view::npos || *wanted < 0 || *wanted > 1000 ||
            *wanted != std::floor(*wanted)) {
            return std::nullopt;
        }
        const int index = FindDcsIndex(static_cast<int>(*wanted));
        // A negative index means the code is not in the table, so 24 or any other number without
        // an entry ends up empty.
        return index < 0 ? std::nullopt : std::optional<int>(index);
    }
    const std::string folded = Folded(text);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Both sides are folded, so the lists may keep their blanks and capitals for display.
        if (Folded(items[i]) == folded) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<bool> ParseOnOff(std::string_view text) {
    // Exact lower-case words only: "On" or "1" gives no value.
    if (text == "on" || text == "off") {
        return text == "on";
    }
    return std::nullopt;
}

// Checks the form alone and yields no number. One index moves from left to right over blanks,
// digits, an optional point, more digits, blanks and the unit. A sign is not part of the form, so
// "-5" fails for want of a digit at the start.
bool IsDecimalWithUnit(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
    };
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
    // Digits on either side of the point count together: ".6" and "5." pass, while "." and a bare
    // "MHz" fail.
    if (digits == 0) {
        return false;
    }
    skipBlanks();
    // Whatever is left must be a unit or nothing. "146.5.2" leaves ".2" and "146,52" leaves ",52",
    // so both fail.
    std::string unit = Folded(text.substr(i));
    // If nothing is left, find_last_not_of returns npos and adding 1 wraps to 0, so the erase is
    // still valid.
    unit.erase(unit.find_last_not_of('\t') + 1);
    return unit.empty() || unit == "mhz" || unit == "khz" || unit == "m" || unit == "k";
}

} // namespace zelmora
