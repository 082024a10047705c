/*
 * Walks the banks in order and adds up their sizes, so that each bank's first memory follows the
 * last one of the bank before it.
 */
#include "cli/bank_lines.h"

#include "model/bank_allocation.h"
#include "model/channel_numbering.h"

#include <algorithm>

namespace zelmora::cli {

std::vector<std::string> BankAllocationLines(const RadioDocument& document) {
    std::vector<std::string> lines;
    const BankAllocation allocation = ReadBankAllocation(document);
    int start = 0;
    for (int bank = 0; bank <= allocation.lastBank; ++bank) {
        const int count = allocation.counts[bank];
        // The first empty bank ends the list, as does a full count.
        if (count <= 0 || start >= kAllocatedMemories) {
            break;
        }
        const int first = start + 1;
        // Cuts a bank off at the limit: with 70 memories and sizes 60 and 20, the second bank runs
        // from 61 to 70 and shows 10.
        const int last = std::min(start + count, kAllocatedMemories);
        lines.push_back("Bank " + std::to_string(bank + 1) + ": " + ChannelLabel(document, first) +
                        " to " + ChannelLabel(document, last) + " (" +
                        std::to_string(last - first + 1) + " memories)");
        start = last;
    }
    return lines;
}

} // namespace zelmora::cli
