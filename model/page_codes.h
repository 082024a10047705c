#pragma once
// The DTMF paging codes of the image: the radio's personal ID and six code memories, each a
// flags byte (bit 0: the radio decodes the code; bits 1-7 belong to nobody here and are kept)
// and three digit bytes 0 to 9.

#include "model/radio_document.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora {

// Slot 0 is the personal ID, slots 1 to 6 the code memories.
inline constexpr int kPageCodeSlots = 7;
inline constexpr int kPersonalIdSlot = 0;
inline constexpr int kPageCodeFieldRead = 4; // characters OK reads from a code field

inline constexpr std::string_view kPageCodeMessage = "Code Memory must be three digits";

using PageCodeDigits = std::array<std::uint8_t, 3>;

// "Personal ID (P)" for slot 0, "1" to "6" for the code memories.
std::string PageCodeLabel(int slot);

// The three digits as shown: "0" plus the low four bits of each digit byte.
std::string PageCodeText(ConstCloneImage image, int slot);
bool PageCodeDecodes(ConstCloneImage image, int slot);

// The digits of a code field's text: exactly three decimal digits, nothing else.
std::optional<PageCodeDigits> ParsePageCode(std::string_view text);

// Stores the digits and the decode bit, keeping the other flag bits.
void StorePageCode(CloneImage image, int slot, const PageCodeDigits& digits, bool decode);
// Stores the decode bit alone, for a code whose digits are left as stored.
void StorePageCodeDecode(CloneImage image, int slot, bool decode);

} // namespace zelmora
