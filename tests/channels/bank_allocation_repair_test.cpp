// Bank allocation on a damaged stored allocation: the dialog opens on the repaired values and
// OK writes them, even when the user changed nothing; a sound allocation left alone stays so.
#include "channels/bank_allocation_form.h"
#include "model/bank_table.h"
#include "model/image_map.h"
#include "model/new_document.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::channels {
namespace {

// The allocation as raw stored values, which may contradict one another. Banks without an entry in
// sizes are stored as 0.
struct Stored {
    int lastBankByte;
    std::vector<int> sizes;
    int currentBank = 0;
};

RadioDocument DocumentWith(const Stored& stored) {
    RadioDocument document;
    MakeNewDocument(document);
    for (int bank = 0; bank < kBankCount; ++bank) {
        const auto at = static_cast<std::size_t>(bank);
        // Every bank is written, also those without a given size, so no size from the new document
        // is left to add to the total.
        SetBankSize(document, bank, at < stored.sizes.size() ? stored.sizes[at] : 0);
    }
    // The byte goes straight into the image, so a value no bank has, such as 9, arrives there
    // unchanged.
    document.image()[img::kLastBank] = static_cast<std::uint8_t>(stored.lastBankByte);
    SetCurrentBank(document, stored.currentBank);
    return document;
}

TEST(BankAllocationRepair, ADamagedAllocationOpensRepairedAndOkWritesIt) {
    struct Case {
        const char* name;
        Stored stored;
        std::vector<std::string> shown; // banks 1 to 7 as the dialog opens
        bool written;
        int lastBank; // stored after OK
    };
    // Two banks of 40 and 20 make 60, so the last one grows to 30; 40 and 40 make 80, so it
    // shrinks to 30. With all sizes 0, bank 1 takes the full 70 and the last bank drops from 2 to
    // 0. In the fourth case the sizes are sound and only the current bank, 4 with a last bank of
    // 1, is damaged, yet that alone must cause a write.
    const Case cases[] = {
        {"sizes short of 70", {1, {40, 20}}, {"40", "30", "0", "0", "0", "0", "0"}, true, 1},
        {"sizes past 70", {1, {40, 40}}, {"40", "30", "0", "0", "0", "0", "0"}, true, 1},
        {"all sizes 0", {2, {0, 0, 0}}, {"70", "0", "0", "0", "0", "0", "0"}, true, 0},
        {"current bank past the last",
         {1, {40, 30}, 4},
         {"40", "30", "0", "0", "0", "0", "0"},
         true,
         1},
        {"last bank above 6",
         {9, {10, 10, 10, 10, 10, 10, 10}},
         {"10", "10", "10", "10", "10", "10", "10"},
         true,
         6},
        {"a sound allocation", {1, {40, 30}, 1}, {"40", "30", "0", "0", "0", "0", "0"}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDocument current = DocumentWith(c.stored);
        // Kept for the sound case, where the whole document must compare equal and not just the
        // allocation.
        const RadioDocument before = current;
        RadioDocument work;
        bool modified = false;
        CollectingMessageSink messages;
        const bool changed =
            DoBankAllocation(current, work, modified, [&](BankAllocationForm& form) {
                form.setMessages(&messages);
                form.open();
                std::vector<std::string> shown;
                for (int bank = 0; bank < kBankCount; ++bank) {
                    shown.push_back(form.text(bank_id::kFirstBank + bank).toStdString());
                }
                EXPECT_EQ(shown, c.shown);
                form.userClick(forms::kIdOk); // nothing typed
                EXPECT_FALSE(form.isOpen());
                return form.result();
            });
        // The repair is silent: the user sees the corrected values but no message box, neither on
        // opening nor on OK.
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(changed, c.written);
        EXPECT_EQ(modified, c.written);
        // The sound case ends here. Its current bank is 1 and must stay so, while the checks below
        // expect a written allocation, which resets the current bank to 0.
        if (!c.written) {
            EXPECT_EQ(current, before);
            continue;
        }
        EXPECT_TRUE(IsSoundAllocation(current));
        EXPECT_EQ(current.image()[img::kLastBank], c.lastBank);
        EXPECT_EQ(CurrentBank(current), 0);
        // Only the banks up to the last one belong to the allocation, so the sizes after it are
        // not compared.
        for (int bank = 0; bank <= c.lastBank; ++bank) {
            EXPECT_EQ(std::to_string(BankSize(current, bank)), c.shown[bank]) << bank;
        }
    }
}

} // namespace
} // namespace zelmora::channels
