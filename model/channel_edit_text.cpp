/*
 * Turns one user text into one member of a ChannelEdit, steered by the field's row in the field
 * table. The row's input kind picks the path: offset words, on/off and list items are matched and
 * stored at once, while free text first passes a number check and a length check and is then read
 * as a frequency, a shift or plain text. An error path returns before anything is written, so a
 * caller can report the error and go on with the same edit.
 */
#include "model/channel_edit_text.h"

#include "model/memory_channel.h"

#include <array>

namespace zelmora {
namespace {

// The position of a word is the number stored in edit.offset, so "minus" gives 1 and "tx" gives 3;
// reordering the words changes what is stored.
constexpr std::array<std::string_view, 4> kOffsetWords{"none", "minus", "plus", "tx"};

// UTF-8 code points, as the dialog's fields count characters.
std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character and add nothing: the two bytes C3 A9 of
        // "é" count as one.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::string LeftChars(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // The counter rises at lead bytes only and the loop stops at the lead byte after the last
        // kept character, so a character is never split. "aéb" with count 2 stops at offset 3 and
        // gives "aé"; a shorter text is returned whole.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) {
            break;
        }
    }
    return std::string(text.substr(0, at));
}

std::string Joined(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        list += (list.empty() ? "" : ", ") + item;
    }
    return list;
}

// The pointer leads into the caller's edit. SetFieldFromText dereferences it without a test, so
// each table row with input Check needs a case here; the same holds for Choice rows and ChoiceOf.
std::optional<bool>* CheckOf(ChannelEdit& edit, ChannelField field) {
    switch (field) {
    case ChannelField::Encode:
        return &edit.encode;
    case ChannelField::Decode:
        return &edit.decode;
    case ChannelField::DcsEnable:
        return &edit.dcsEnable;
    case ChannelField::AlphaEnable:
        return &edit.alphaDisplay;
    case ChannelField::Skip:
        return &edit.skip;
    case ChannelField::Mask:
        return &edit.mask;
    case ChannelField::Am:
        return &edit.am;
    case ChannelField::Priority:
        return &edit.priority;
    case ChannelField::Baud9600:
        return &edit.baud9600;
    default:
        return nullptr;
    }
}

std::optional<int>* ChoiceOf(ChannelEdit& edit, ChannelField field) {
    switch (field) {
    case ChannelField::Tone:
        return &edit.tone;
    case ChannelField::Dcs:
        return &edit.dcs;
    case ChannelField::Paging:
        return &edit.paging;
    case ChannelField::Step:
        return &edit.step;
    case ChannelField::Power:
        return &edit.power;
    default:
        return nullptr;
    }
}

} // namespace

FieldTextResult SetFieldFromText(ChannelEdit& edit, const ChannelFieldInfo& field,
                                 std::string_view text) {
    FieldTextResult result;
    const std::string name(field.option);
    const std::string value(text);
    switch (field.input) {
    case FieldInput::Radio:
        // The match is exact, case included: "Minus" is refused.
        for (std::size_t i = 0; i < kOffsetWords.size(); ++i) {
            if (kOffsetWords[i] == text) {
                edit.offset = static_cast<int>(i);
                return result;
            }
        }
        result.error = name + " takes none, minus, plus or tx, not '" + value + "'";
        return result;
    case FieldInput::Check:
        if (const auto on = ParseOnOff(text)) {
            *CheckOf(edit, field.field) = *on;
        } else {
            result.error = name + " takes on or off, not '" + value + "'";
        }
        return result;
    case FieldInput::Choice:
        // What is stored is the item's index in the list, not its text: "low1" for power becomes
        // 1, as "Low 1" is the second item.
        if (const auto item = ParseChoice(field.field, text)) {
            *ChoiceOf(edit, field.field) = *item;
        } else {
            result.error =
                name + ": '" + value + "' is none of: " + Joined(ChoiceTexts(field.field));
        }
        return result;
    case FieldInput::Text:
        break;
    case FieldInput::None:
        result.error = name + ": no such field";
        return result;
    }
    // Read as 0 or as its leading digits, such a text would clear the memory or zero the shift.
    if (field.number && !text.empty() && !IsDecimalWithUnit(text)) {
        // A comma gets its own hint, so "146,52" is answered with the reason it failed. An empty
        // text never comes here and goes on to the reader.
        const bool comma = text.find(',') != std::string_view::npos;
        result.error = name + ": '" + value + "' is not a number" +
                       (comma ? " (the decimal mark is a point)" : "");
        return result;
    }
    // With neither limit set, as for the page code, the text is taken whole and no cut is
    // reported.
    const int limit = field.typedLimit > 0 ? field.typedLimit : field.kept;
    if (limit > 0 && CharCount(text) > static_cast<std::size_t>(limit)) {
        // A cut is a notice, not an error: the value is still set below.
        result.cutTo = limit;
    }
    // The field itself cuts what it takes; a text the record cuts later stays whole here.
    const std::string typed =
        field.typedLimit > 0 ? LeftChars(text, static_cast<std::size_t>(field.typedLimit)) : value;
    // The number check saw the whole text, the readers see the cut one: "146.520000 MHz" arrives
    // here as its first ten characters, "146.520000".
    switch (field.field) {
    case ChannelField::Shift:
        edit.shift = ReadShiftText(typed);
        break;
    case ChannelField::Rx:
        edit.rx = ReadFrequencyText(typed);
        break;
    case ChannelField::Tx:
        edit.tx = ReadFrequencyText(typed);
        break;
    case ChannelField::PageCode:
        edit.pageCode = typed;
        break;
    case ChannelField::Alpha:
        edit.alpha = typed;
        break;
    case ChannelField::Comment:
        edit.comment = typed;
        break;
    default:
        break;
    }
    return result;
}

// Skips as many characters as the option name has, then colons and blanks: "power: 'max' is none
// of" becomes "'max' is none of". The error must therefore belong to this very field. If nothing
// is left, the whole error is returned.
std::string ReasonOf(const ChannelFieldInfo& field, const std::string& error) {
    const auto start = error.find_first_not_of(": ", field.option.size());
    return start == std::string::npos ? error : error.substr(start);
}

} // namespace zelmora
