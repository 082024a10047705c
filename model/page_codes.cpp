/*
 * Reads and writes paging codes directly in the clone image, with SlotOffset locating the flags
 * byte and the digits following it. Slots are not range-checked, so callers must pass 0 to 6. Text
 * from a field goes through ParsePageCode first, whose digits StorePageCode writes unchanged.
 */
#include "model/page_codes.h"

#include "model/image_map.h"

namespace zelmora {
namespace {

std::size_t SlotOffset(int slot) {
    return slot == kPersonalIdSlot ? img::kPersonalId
                                   : img::kPageCodeMemory + img::kPageCodeEntrySize *
                                                                static_cast<std::size_t>(slot - 1);
}

} // namespace

std::string PageCodeLabel(int slot) {
    return slot == kPersonalIdSlot ? std::string("Personal ID (P)") : std::to_string(slot);
}

std::string PageCodeText(ConstCloneImage image, int slot) {
    std::string text;
    for (std::size_t i = 1; i <= 3; ++i) {
        // The mask drops the high four bits: 0x17 shows as "7". A low half above 9 gives a
        // non-digit, such as ":" for 10, which ParsePageCode would refuse.
        text += static_cast<char>('0' + (image[SlotOffset(slot) + i] & 0x0F));
    }
    return text;
}

bool PageCodeDecodes(ConstCloneImage image, int slot) {
    return (image[SlotOffset(slot)] & img::kPageCodeDecodeBit) != 0;
}

std::optional<PageCodeDigits> ParsePageCode(std::string_view text) {
    if (text.size() != 3) {
        return std::nullopt;
    }
    PageCodeDigits digits{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        digits[i] = static_cast<std::uint8_t>(text[i] - '0');
    }
    return digits;
}

void StorePageCode(CloneImage image, int slot, const PageCodeDigits& digits, bool decode) {
    StorePageCodeDecode(image, slot, decode);
    const std::size_t at = SlotOffset(slot);
    for (std::size_t i = 0; i < 3; ++i) {
        image[at + 1 + i] = digits[i];
    }
}

void StorePageCodeDecode(CloneImage image, int slot, bool decode) {
    const std::size_t at = SlotOffset(slot);
    // Clears the bit before setting it, so both directions work: flags 0x06 become 0x07 with
    // decode on, and 0x07 becomes 0x06 with it off.
    image[at] = static_cast<std::uint8_t>((image[at] & ~img::kPageCodeDecodeBit) |
                                          (decode ? img::kPageCodeDecodeBit : 0));
}

} // namespace zelmora
