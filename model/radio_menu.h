#pragma once
// The radio's 57 set-mode menu items: the fixed table of their labels and descriptions, the
// inhibit bit of each item and the four programmable keys that each hold one item.

#include "model/radio_document.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zelmora {

struct RadioMenuItem {
    std::string_view label;
    std::string_view description;
};

inline constexpr int kRadioMenuItemCount = 57;
inline constexpr int kProgrammableKeyCount = 4;

// Item i (0-based) is shown as number i + 1.
extern const std::array<RadioMenuItem, kRadioMenuItemCount> RadioMenuTable;

// The keys in image order.
inline constexpr std::array<std::string_view, kProgrammableKeyCount> kProgrammableKeyNames{
    "F1", "F2", "P1", "P2"};

bool IsMenuItemInhibited(const RadioDocument& document, int item);
// Writes only the item's own bit; the bits after the last item are kept.
void SetMenuItemInhibited(RadioDocument& document, int item, bool inhibited);

// The stored byte of key k (0 to 3), which a damaged file may hold above 56.
std::uint8_t KeyAssignment(const RadioDocument& document, int key);
void SetKeyAssignment(RadioDocument& document, int key, int item);
// The item the key is shown with: a stored value past the table shows as the first item.
int ShownKeyItem(const RadioDocument& document, int key);

} // namespace zelmora
