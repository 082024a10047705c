/*
 * Gives access to the bank bytes of the image and works out from them which bank a memory belongs
 * to. A bank's first memory is not stored: BankPositionOf and CheckBankCursors find it by adding
 * up the sizes of the banks before it, so sizes must be in place before either is called.
 */
#include "model/bank_table.h"

#include "model/channel_numbering.h"
#include "model/image_map.h"

#include <algorithm>

namespace zelmora {
namespace {

bool IsBank(int bank) {
    return bank >= 0 && bank < kBankCount;
}

std::size_t BankByte(std::size_t table, int bank) {
    return table + static_cast<std::size_t>(bank);
}

} // namespace

int CurrentBank(const RadioDocument& document) {
    return document.image()[img::kCurrentBank];
}

void SetCurrentBank(RadioDocument& document, int bank) {
    document.image()[img::kCurrentBank] = static_cast<std::uint8_t>(bank);
}

int LastBank(const RadioDocument& document) {
    return std::min<int>(document.image()[img::kLastBank], kBankCount - 1);
}

void SetLastBank(RadioDocument& document, int bank) {
    document.image()[img::kLastBank] =
        static_cast<std::uint8_t>(std::clamp(bank, 0, kBankCount - 1));
}

int BankSize(const RadioDocument& document, int bank) {
    return IsBank(bank) ? document.image()[BankByte(img::kBankSize, bank)] : 0;
}

void SetBankSize(RadioDocument& document, int bank, int size) {
    if (IsBank(bank)) {
        document.image()[BankByte(img::kBankSize, bank)] = static_cast<std::uint8_t>(size);
    }
}

int BankCursor(const RadioDocument& document, int bank) {
    return IsBank(bank) ? document.image()[BankByte(img::kBankCursor, bank)] : 0;
}

void SetBankCursor(RadioDocument& document, int bank, int cursor) {
    if (IsBank(bank)) {
        document.image()[BankByte(img::kBankCursor, bank)] = static_cast<std::uint8_t>(cursor);
    }
}

// With sizes 40 and 30, memory 45 passes the first bank (40 is not above 44) and stops in the
// second, giving bank 1, position 5. Memory 71 runs past both and gives bank 2, position 1.
BankPosition BankPositionOf(const RadioDocument& document, int memory) {
    const int last = LastBank(document);
    int start = 0;
    int bank = 0;
    for (; bank <= last; ++bank) {
        if (start + BankSize(document, bank) > memory - 1) {
            break;
        }
        start += BankSize(document, bank);
    }
    return {bank, memory - start};
}

void CheckBankCursors(RadioDocument& document) {
    const int last = LastBank(document);
    int start = 0;
    for (int bank = 0; bank <= last; ++bank) {
        // Done before the in-use test, so that for a bank that is not empty the channel looked up
        // next lies inside it.
        if (BankCursor(document, bank) >= BankSize(document, bank)) {
            SetBankCursor(document, bank, 0);
        }
        if (!IsChannelInUse(document, start + BankCursor(document, bank) + 1)) {
            SetBankCursor(document, bank, 0);
        }
        // `start` + 1 is the bank's first channel, whatever its cursor says.
        if (CurrentBank(document) == bank && !IsChannelInUse(document, start + 1)) {
            SetCurrentBank(document, 0);
        }
        start += BankSize(document, bank);
    }
}

} // namespace zelmora
