#pragma once
// A channel field's value from the text a user gives for it: zelmora-cli edit's options and
// the keys of an extended export's comment ("paging=page"). Lists take their items as the edit
// dialog names them, boxes "on" or "off", the offset none, minus, plus or tx, frequencies and
// the shift a decimal number with a point (a unit, MHz or kHz, may follow).

#include "model/channel_edit.h"
#include "model/channel_fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelmora {

struct FieldTextResult {
    // Why the text names no value of the field; starts with the field's option name:
    // "power: 'max' is none of: High, Low 1, Low 2, Low 3", "offset takes none, ...".
    std::optional<std::string> error;
    // The field takes fewer characters than given: only this many are kept.
    std::optional<int> cutTo;
};

// Sets `field` of `edit` from `text`; on an error `edit` is left as it was.
FieldTextResult SetFieldFromText(ChannelEdit& edit, const ChannelFieldInfo& field,
                                 std::string_view text);

// The reason of an error without the field's name in front ("takes on or off, not 'x'").
std::string ReasonOf(const ChannelFieldInfo& field, const std::string& error);

} // namespace zelmora
