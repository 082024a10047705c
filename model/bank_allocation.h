#pragma once
// The rules of the bank allocation: how many of the 70 memories each of the seven banks holds.
// Only the partition changes; no channel record moves.

#include "model/bank_table.h"
#include "model/radio_document.h"

#include <array>
#include <optional>
#include <string_view>

namespace zelmora {

inline constexpr int kAllocatedMemories = 70;

using BankCounts = std::array<int, kBankCount>;

struct BankAllocation {
    int lastBank = 0; // 0-based index of the last bank in use
    BankCounts counts{};
    bool operator==(const BankAllocation&) const = default;
};

// The stored allocation: the sizes of banks 0 to LastBank, 0 for the banks after it.
BankAllocation ReadBankAllocation(const RadioDocument& document);

// What the fields show on opening: a count that would take the running total above 70 is cut
// to what is left (possibly 0), and the shown value is what enters the total. A damaged
// allocation that falls short of 70 is shown made up as OK would make it up, so that the
// fields hold the repaired values.
BankCounts ShownBankCounts(const BankCounts& counts);

// A field read as an unsigned decimal number; text that is not one, and a value above 32767,
// read as 0.
int ReadBankField(std::string_view text);

// Brings the total to 70: a shortfall goes to the last bank that is not 0 (bank 1 when all
// are), an excess is taken from bank 7 downwards. Returns whether anything was adjusted.
bool AdjustBankCounts(BankCounts& counts);

// The first bank (0-based, 0 to 5) that is empty while the next is not.
std::optional<int> MisplacedEmptyBank(const BankCounts& counts);

// Bank 7 when it is not empty, else the bank before the first empty one.
int LastUsedBank(const BankCounts& counts);

// The stored allocation means the same: the same last bank and the same sizes before it (the
// last bank's size follows from the total).
bool IsSameAllocation(const RadioDocument& document, const BankAllocation& allocation);

// The stored allocation keeps the radio's rules: a last bank of 0 to 6 whose banks are none of
// them empty and hold 70 memories together, and a current bank no later than the last.
bool IsSoundAllocation(const RadioDocument& document);

// Stores a changed allocation: last bank, sizes, current bank and every cursor reset to 0, then
// the cursor check.
void StoreBankAllocation(RadioDocument& document, const BankAllocation& allocation);

} // namespace zelmora
