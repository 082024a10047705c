#pragma once
// Each field of a channel record named once: where it lives, how it reads as text, its column
// in the channel CSV (or its key in an extended export's comment), its zelmora-cli edit
// option, its label in the edit dialog and in the diff. The diff, the CSV reader and writer,
// zelmora-cli edit and the listings take their names and texts from here, so a new field is
// one row here plus its place in `ChannelEdit`.

#include "model/bit_field.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

// In the order zelmora-cli edit and the import apply them: the offset first, then the shift,
// receive and transmit (each frequency as if typed and left), then the others.
enum class ChannelField {
    Offset,
    Shift,
    Rx,
    Tx,
    Tone,
    Encode,
    Decode,
    Dcs,
    DcsEnable,
    Paging,
    PageCode,
    Alpha,
    AlphaEnable,
    Step,
    Power,
    Skip,
    Mask,
    Am,
    Priority,
    Baud9600,
    Comment,
    // Record bits that no edit sets directly (the diff names them).
    Programmed,
    SkipCopy,
    Rxref,
    Txref,
    Name, // the memory's channel name entry, beside the record
};

// How the edit dialog takes the field's value.
enum class FieldInput {
    Radio,  // one of the offset buttons
    Text,   // an edit field
    Choice, // an item of a drop-down list
    Check,  // a check box
    None,   // set by the dialog's rules, not by the user
};

struct ChannelFieldInfo {
    ChannelField field;
    FieldInput input;
    std::optional<BitField> bits;  // its bits in the 24-byte record, for a bit field
    std::string_view option;       // zelmora-cli edit's --option (without "--"); "" for none
    std::string_view csvColumn;    // the CSV column it comes from, or where refusals point
    std::string_view extensionKey; // its key in an extended export's comment; "" for none
    std::string_view dialogLabel;  // as the edit dialog labels it
    std::string_view diffLabel;    // after the channel's name in zelmora-cli diff; "" for none
    // Characters the field takes as typed (0: no limit of its own); the dialog cuts a longer
    // text. `kept` is what OK keeps where the field itself takes more (Home's alpha tag).
    int typedLimit = 0;
    int kept = 0;
    // A frequency or shift: text that is not a decimal number is refused rather than read as 0.
    bool number = false;
};

// Every field, in the order of `ChannelField`.
std::span<const ChannelFieldInfo> ChannelFields();
const ChannelFieldInfo& FieldInfo(ChannelField field);
const ChannelFieldInfo* FindFieldByOption(std::string_view option);
const ChannelFieldInfo* FindFieldByExtensionKey(std::string_view key);

// The edit fields zelmora-cli edit takes, in the order they take effect.
std::vector<const ChannelFieldInfo*> EditableFields();

// Texts of the record's small numbers, the same everywhere they are shown.
std::string CtcssToneText(int index);   // "88.5"; "" outside the table
std::string DcsCodeText(int index);     // "023"; "" outside the table
std::string TuneStepKhzText(int index); // "12.50" (two decimals), as the CSV writes it

// The items a choice field lists in the edit dialog ("67.0" ..., "023" ..., "None" ...).
const std::vector<std::string>& ChoiceTexts(ChannelField field);
// The item a user's text names: tones and steps by their number ("88.5", "12.5"), DCS codes by
// their digits, the other lists by their text without regard to case, blanks and hyphens
// ("low1" is "Low 1", "trigger-page" is "Trigger Page").
std::optional<int> ParseChoice(ChannelField field, std::string_view text);

// "on" or "off".
std::optional<bool> ParseOnOff(std::string_view text);
// A decimal number with a point, and perhaps a unit, as a frequency or shift is meant:
// "146.52", ".6", "600 kHz", "5 MHz".
bool IsDecimalWithUnit(std::string_view text);

} // namespace zelmora
