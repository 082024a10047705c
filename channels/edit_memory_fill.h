#pragma once
// Fills an open edit dialog form from field values as a user would: the fields in a fixed order
// (offset, shift, receive, transmit, then the others), each text typed and then left, each
// list item chosen, each box clicked. zelmora-cli edit and the channel import both fill the
// form this way, so the dialog's rules and checks are the ones that decide.

#include "channels/edit_memory_form.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelmora::channels {

enum class FillFieldKind { Radio, Text, Choice, Check };

struct FillField {
    std::string_view name; // "offset", "rx", "tone", ... (zelmora-cli edit's options without --)
    FillFieldKind kind;
    int control;
    // A frequency or shift: text that is not a decimal number (a unit may follow) would silently
    // read as 0 or as its leading digits (a receive frequency of 0 clears the memory), so it is
    // refused. Empty text stays allowed.
    bool number = false;
    // Characters the record keeps where the field itself takes more (the alpha tag of Home and
    // the VFOs), so that a longer text is reported as cut; 0 when the field's own limit holds.
    int kept = 0;
};

// The fields in the order they take effect.
const std::vector<FillField>& FillFields();
const FillField* FindFillField(std::string_view name);

struct FillFailure {
    enum Kind {
        BadValue,    // the value names nothing the field offers
        Unavailable, // the control is disabled for this channel
    };
    Kind kind;
    std::string field;
    std::string message; // starts with the field's name
};

struct FillResult {
    std::optional<FillFailure> failure;
    // Texts the field's limit cut: (field, limit).
    std::vector<std::pair<std::string, int>> cut;
};

// `values` by field name, in any order; unknown names are a BadValue failure. Stops at the
// first failure; OK is not pressed. `label` names the channel in the messages.
FillResult FillEditForm(EditMemoryForm& form, const std::string& label,
                        const std::vector<std::pair<std::string, std::string>>& values);

} // namespace zelmora::channels
