/*
 * Reads, repairs, checks and stores the way the memories are divided among the banks. An
 * allocation is read from the image into plain counts, which the helpers here cut or fill to the
 * full total, search for gaps and reduce to a last bank; StoreBankAllocation then writes the
 * result back. The count helpers touch no document, so they can run on typed values before
 * anything is stored.
 */
#include "model/bank_allocation.h"

#include "model/image_map.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace zelmora {
namespace {

constexpr int kLargestField = 32767;

} // namespace

// Banks after the last keep the 0 from initialisation, whatever size bytes the image holds for
// them.
BankAllocation ReadBankAllocation(const RadioDocument& document) {
    BankAllocation allocation;
    allocation.lastBank = LastBank(document);
    for (int bank = 0; bank <= allocation.lastBank; ++bank) {
        allocation.counts[bank] = BankSize(document, bank);
    }
    return allocation;
}

// Counts 50, 30, 10 become 50, 20, 0. The running cut keeps the total from passing 70, so
// AdjustBankCounts can only fill a shortfall here: 40, 10 becomes 40, 30.
BankCounts ShownBankCounts(const BankCounts& counts) {
    BankCounts shown{};
    int total = 0;
    for (int bank = 0; bank < kBankCount; ++bank) {
        shown[bank] = std::min(counts[bank], kAllocatedMemories - total);
        total += shown[bank];
    }
    AdjustBankCounts(shown);
    return shown;
}

int ReadBankField(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(first);
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" is caught by comparing
    // `end`. It accepts a minus sign, hence the separate test; `text` is not empty at this point.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        value > kLargestField) {
        return 0;
    }
    return static_cast<int>(value);
}

bool AdjustBankCounts(BankCounts& counts) {
    const int sum = std::accumulate(counts.begin(), counts.end(), 0);
    if (sum < kAllocatedMemories) {
        int bank = kBankCount - 1;
        while (bank > 0 && counts[bank] == 0) {
            --bank;
        }
        counts[bank] += kAllocatedMemories - sum;
        return true;
    }
    if (sum > kAllocatedMemories) {
        int excess = sum - kAllocatedMemories;
        // Counts 60, 30, 5 have an excess of 25: the third bank gives 5 and the second 20, leaving
        // 60, 10, 0.
        for (int bank = kBankCount - 1; bank >= 0 && excess > 0; --bank) {
            const int taken = std::min(counts[bank], excess);
            counts[bank] -= taken;
            excess -= taken;
        }
        return true;
    }
    return false;
}

// Empty banks at the end are no fault; counts 10, 0, 60 give 1.
std::optional<int> MisplacedEmptyBank(const BankCounts& counts) {
    for (int bank = 0; bank + 1 < kBankCount; ++bank) {
        if (counts[bank] == 0 && counts[bank + 1] != 0) {
            return bank;
        }
    }
    return std::nullopt;
}

// Counts 40, 30, 0 give 1, and all zeros give 0. A gap hides the banks behind it unless the
// seventh is filled, so the answer is meaningful once MisplacedEmptyBank finds nothing.
int LastUsedBank(const BankCounts& counts) {
    if (counts[kBankCount - 1] != 0) {
        return kBankCount - 1;
    }
    const auto firstEmpty = std::find(counts.begin(), counts.end(), 0);
    return std::max(0, static_cast<int>(firstEmpty - counts.begin()) - 1);
}

bool IsSameAllocation(const RadioDocument& document, const BankAllocation& allocation) {
    if (LastBank(document) != allocation.lastBank) {
        return false;
    }
    for (int bank = 0; bank < allocation.lastBank; ++bank) {
        if (BankSize(document, bank) != allocation.counts[bank]) {
            return false;
        }
    }
    return true;
}

bool IsSoundAllocation(const RadioDocument& document) {
    // Read straight from the image because LastBank caps the byte at 6 and would hide a value out
    // of range.
    const int last = document.image()[img::kLastBank];
    if (last >= kBankCount || CurrentBank(document) > last) {
        return false;
    }
    int total = 0;
    for (int bank = 0; bank <= last; ++bank) {
        if (BankSize(document, bank) == 0) {
            return false;
        }
        total += BankSize(document, bank);
    }
    return total == kAllocatedMemories;
}

void StoreBankAllocation(RadioDocument& document, const BankAllocation& allocation) {
    SetLastBank(document, allocation.lastBank);
    SetCurrentBank(document, 0);
    for (int bank = 0; bank < kBankCount; ++bank) {
        SetBankSize(document, bank, allocation.counts[bank] & 0xFF);
        SetBankCursor(document, bank, 0);
    }
    // Must come last, as the check reads the last bank, sizes and cursors written above.
    CheckBankCursors(document);
}

} // namespace zelmora
