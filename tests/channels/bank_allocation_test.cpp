// The bank allocation dialog's rules, on its headless form, and the command around it.
#include "channels/bank_allocation_form.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/new_document.h"
#include "tests/support/bank_allocation_cases.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora::channels {
namespace {

using forms::kIdOk;

// An open dialog together with the allocation it edits and the messages it shows. The form is
// declared last, so it is built after the allocation and the sink it works on and destroyed before
// them.
struct Opened {
    BankAllocation allocation;
    CollectingMessageSink messages;
    BankAllocationForm form{allocation};

    explicit Opened(const BankAllocation& stored) : allocation(stored) {
        // The sink is in place before the form opens, so a message shown during opening would be
        // collected as well.
        form.setMessages(&messages);
        form.open();
    }
    std::vector<std::string> fields() const {
        std::vector<std::string> shown;
        for (int bank = 0; bank < kBankCount; ++bank) {
            shown.push_back(form.text(bank_id::kFirstBank + bank).toStdString());
        }
        return shown;
    }
    // Types into all seven fields. Banks past the end of the list get "0", so {"50", "30"}
    // describes the whole allocation whatever the dialog showed before.
    void type(const std::vector<const char*>& values) {
        for (int bank = 0; bank < kBankCount; ++bank) {
            const char* value = static_cast<std::size_t>(bank) < values.size() ? values[bank] : "0";
            form.userType(bank_id::kFirstBank + bank, QString::fromLatin1(value));
        }
    }
};

TEST(BankAllocation, OpeningCutsTheCountsAtSeventy) {
    struct Case {
        const char* name;
        BankAllocation stored;
        std::vector<std::string> shown;
    };
    // The banks share 70 from the first on. After 40, only 30 is left for the second bank; after
    // 70, nothing is left for the 5 and the 9.
    const Case cases[] = {
        {"40 and 40 show as 40 and 30", {1, {40, 40}}, {"40", "30", "0", "0", "0", "0", "0"}},
        {"a later bank past the total shows 0",
         {2, {70, 5, 9}},
         {"70", "0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Opened dialog(c.stored);
        EXPECT_EQ(dialog.fields(), c.shown);
    }
}

TEST(BankAllocation, ReadingIgnoresTheSizesAfterTheLastBank) {
    RadioDocument document;
    MakeNewDocument(document);
    // The stored sizes are 10 to 16, one for each bank. With last bank 2 only 10, 11 and 12 are
    // read and the rest come back as 0. Their sum is 33, so reading alone does not bring the total
    // to 70; that shows only when the dialog opens.
    SetLastBank(document, 2);
    for (int bank = 0; bank < kBankCount; ++bank) {
        SetBankSize(document, bank, 10 + bank);
    }
    const BankAllocation read = ReadBankAllocation(document);
    EXPECT_EQ(read.lastBank, 2);
    EXPECT_EQ(read.counts, (BankCounts{10, 11, 12, 0, 0, 0, 0}));
}

TEST(BankAllocation, OkAdjustsRefusesOrConfirms) {
    // What is typed and what OK makes of it. A null message means the dialog accepts, and only
    // then is confirmed compared; an empty shownAfter means the fields are not checked.
    struct Case {
        const char* name;
        std::vector<const char*> typed;
        const char* message; // nullptr: confirmed
        const char* caption;
        int focus; // after the message; -1 where none is set
        std::vector<std::string> shownAfter;
        BankAllocation confirmed;
    };
    const std::vector<std::string> none;
    // A total other than 70 is corrected on the last bank in use: 50 and 30 make 80, so the second
    // bank loses 10 and shows 20. A bank of 0 before one with memories is refused instead, with
    // the focus on the empty bank. In the case with letters, "abc" counts as 0 ahead of the 70 in
    // bank 2, so bank 1 is the one refused.
    const Case cases[] = {
        {"all seven 0: bank 1 gets 70",
         {},
         "Total adjusted to 70 memories",
         "Information",
         -1,
         {"70", "0", "0", "0", "0", "0", "0"},
         {}},
        {"50 and 30: the excess comes off the last bank",
         {"50", "30"},
         "Total adjusted to 70 memories",
         "Information",
         -1,
         {"50", "20", "0", "0", "0", "0", "0"},
         {}},
        {"an excess larger than the last bank empties it",
         {"60", "5", "10"},
         "Total adjusted to 70 memories",
         "Information",
         -1,
         {"60", "5", "5", "0", "0", "0", "0"},
         {}},
        {"10, 0, 60: the empty bank 2 is refused",
         {"10", "0", "60"},
         "Empty banks must be at end",
         "Error",
         bank_id::kFirstBank + 1,
         {"10", "0", "60", "0", "0", "0", "0"},
         {}},
        {"10, 0, 50: adjusted first, then refused; the fields keep what was typed",
         {"10", "0", "50"},
         "Empty banks must be at end",
         "Error",
         bank_id::kFirstBank + 1,
         {"10", "0", "50", "0", "0", "0", "0"},
         {}},
        {"text and numbers too large read as 0",
         {"abc", "70", "40000", "-3"},
         "Empty banks must be at end",
         "Error",
         bank_id::kFirstBank,
         none,
         {}},
        {"a valid allocation is confirmed",
         {"10", "20", "40"},
         nullptr,
         "",
         -1,
         none,
         {2, {10, 20, 40}}},
        {"all seven banks used",
         {"10", "10", "10", "10", "10", "10", "10"},
         nullptr,
         "",
         -1,
         none,
         {6, {10, 10, 10, 10, 10, 10, 10}}},
        {"blanks around a number are read", {" 70 "}, nullptr, "", -1, none, {0, {70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens on one bank of 70, which is already sound, so every message counted below comes
        // from the click on OK. The same value serves at the end to show that nothing was stored.
        Opened dialog({0, {70}});
        dialog.type(c.typed);
        dialog.form.userClick(kIdOk);
        // Confirming is silent: the dialog closes without a box and its result lands in the
        // allocation it was given.
        if (c.message == nullptr) {
            EXPECT_TRUE(dialog.messages.shown().empty());
            EXPECT_FALSE(dialog.form.isOpen());
            EXPECT_EQ(dialog.form.result(), 0);
            EXPECT_EQ(dialog.allocation, c.confirmed);
            continue;
        }
        // Exactly one box, even for 10, 0, 50, where the total is corrected and the empty bank
        // refused in the same click: only the refusal is shown.
        ASSERT_EQ(dialog.messages.shown().size(), 1u);
        const Message& said = dialog.messages.shown()[0].message;
        EXPECT_EQ(said.text, c.message);
        EXPECT_EQ(said.caption, c.caption);
        EXPECT_EQ(said.buttons, MessageButtons::Ok);
        // An adjustment keeps the dialog open just as a refusal does, so the user sees the new
        // numbers before confirming them.
        EXPECT_TRUE(dialog.form.isOpen());
        if (c.focus != -1) {
            EXPECT_EQ(dialog.form.focusedControl(), c.focus);
        }
        if (!c.shownAfter.empty()) {
            EXPECT_EQ(dialog.fields(), c.shownAfter);
        }
        EXPECT_EQ(dialog.allocation, (BankAllocation{0, {70}})); // nothing confirmed
    }
}

TEST(BankAllocation, OkAdjustsOrRefusesEachOfTheSharedCases) {
    for (const testing::BankRefusal& c : testing::BankRefusals()) {
        SCOPED_TRACE(c.typed);
        Opened dialog({0, {70}});
        const std::vector<std::string> typed = testing::BankFields(c.typed);
        // The loop indexes all seven entries, so a shared case must spell out a field for every
        // bank.
        for (int bank = 0; bank < kBankCount; ++bank) {
            dialog.form.userType(bank_id::kFirstBank + bank, QString::fromStdString(typed[bank]));
        }
        dialog.form.userClick(kIdOk);
        ASSERT_EQ(dialog.messages.shown().size(), 1u);
        EXPECT_EQ(dialog.messages.shown()[0].message.text, c.message);
        EXPECT_TRUE(dialog.form.isOpen());
        // A case without adjustedTo is a refusal, and the fields must then still hold exactly what
        // was typed.
        EXPECT_EQ(dialog.fields(), c.adjustedTo ? testing::BankFields(c.adjustedTo) : typed);
        // A bank index of -1 marks a case that expects no particular focus.
        if (c.focusBank != -1) {
            EXPECT_EQ(dialog.form.focusedControl(), bank_id::kFirstBank + c.focusBank);
        }
        EXPECT_EQ(dialog.allocation, (BankAllocation{0, {70}})); // nothing confirmed
    }
}

// The first OK turns 50 and 30 into 50 and 20 and stays open. The second finds a total of 70 with
// no gap and confirms it, with last bank 1 because the second bank is the last one above 0.
TEST(BankAllocation, OkAgainAfterTheAdjustmentConfirmsTheShownValues) {
    Opened dialog({0, {70}});
    dialog.type({"50", "30"});
    dialog.form.userClick(kIdOk);
    dialog.form.userClick(kIdOk);
    EXPECT_FALSE(dialog.form.isOpen());
    EXPECT_EQ(dialog.allocation, (BankAllocation{1, {50, 20}}));
}

// A document with two banks of 40 and 30, the second one current, for tests that run the whole
// command and not just the form.
class BankCommand : public ::testing::Test {
protected:
    void SetUp() override {
        MakeNewDocument(current_);
        SetLastBank(current_, 1);
        SetBankSize(current_, 0, 40);
        SetBankSize(current_, 1, 30);
        // Were this size counted, the total would be 169 and retyping 40 and 30 would no longer
        // pass as unchanged.
        SetBankSize(current_, 2, 99); // after the last bank: not part of the allocation
        SetCurrentBank(current_, 1);
        SetBankCursor(current_, 0, 0);
        SetBankCursor(current_, 1, 0);
    }
    // Runs the command with a callback in place of the visible dialog: it opens the form, fills
    // all seven fields, presses the given button and hands back the form's result. The return
    // value is the command's own answer to whether the document changed.
    bool run(const std::vector<const char*>& typed, int pressed = kIdOk) {
        return DoBankAllocation(current_, work_, modified_, [&](BankAllocationForm& form) {
            form.open();
            for (int bank = 0; bank < kBankCount; ++bank) {
                const char* value =
                    static_cast<std::size_t>(bank) < typed.size() ? typed[bank] : "0";
                form.userType(bank_id::kFirstBank + bank, QString::fromLatin1(value));
            }
            form.userClick(pressed);
            return form.result();
        });
    }
    RadioDocument current_;
    RadioDocument work_;
    bool modified_ = false;
};

TEST_F(BankCommand, AnUnchangedAllocationLeavesTheDocumentAndModified) {
    const RadioDocument before = current_;
    // The fields are typed into, but with the stored values. The command compares allocations, not
    // whether the user edited anything.
    EXPECT_FALSE(run({"40", "30"}));
    EXPECT_EQ(current_, before);
    EXPECT_FALSE(modified_);
}

TEST_F(BankCommand, FewerBanksWithTheSameFirstSizesIsAChange) {
    // One bank of 70 leaves the second at 0, so the last bank drops from 1 to 0.
    EXPECT_TRUE(run({"70"}));
    EXPECT_EQ(LastBank(current_), 0);
    EXPECT_EQ(BankSize(current_, 0), 70);
}

TEST_F(BankCommand, CancelChangesNothing) {
    const RadioDocument before = current_;
    // 10 and 60 make a valid 70 that differs from the stored allocation, so only the Cancel button
    // can keep it out of the document.
    EXPECT_FALSE(run({"10", "60"}, forms::kIdCancel));
    EXPECT_EQ(current_, before);
    EXPECT_FALSE(modified_);
}

TEST_F(BankCommand, AChangedAllocationResetsCursorsAndMovesNoRecord) {
    // A cursor away from 0 is needed for the reset to show, since the fixture starts the first two
    // at 0.
    SetBankCursor(current_, 0, 5);
    const auto recordBefore = *ChannelRecord(current_, 45);
    // The bytes are copied out before the command runs, so the comparison at the end does not
    // depend on the document that the command changes.
    std::array<std::uint8_t, kChannelRecordSize> record{};
    std::copy(recordBefore.begin(), recordBefore.end(), record.begin());

    EXPECT_TRUE(run({"10", "20", "40"}));
    EXPECT_TRUE(modified_);
    EXPECT_EQ(LastBank(current_), 2);
    // The fixture had the second bank current, so 0 here is the result of a reset.
    EXPECT_EQ(CurrentBank(current_), 0);
    for (int bank = 0; bank < kBankCount; ++bank) {
        EXPECT_EQ(BankCursor(current_, bank), 0) << bank;
    }
    EXPECT_EQ(BankSize(current_, 2), 40);
    // The banks of 10 and 20 cover channels 1 to 30, which makes channel 45 the 15th of bank 3.
    // Only its label follows the new sizes; the record stays at the same place with the same
    // bytes.
    EXPECT_EQ(ChannelLabel(current_, 45), "3-15");
    const auto recordAfter = *ChannelRecord(current_, 45);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), recordAfter.begin()));
}

} // namespace
} // namespace zelmora::channels
