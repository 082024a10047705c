/*
 * Lays out the bank allocation dialog, fills its fields from a working allocation and checks what
 * was typed when OK is pressed. DoBankAllocation copies the document to the work buffer, reads an
 * allocation from it and lends that to the form by reference. The form replaces it only on a
 * confirmed OK, which ends the dialog with 0; a changed or repaired allocation then goes through
 * the work buffer back to the document.
 */
#include "channels/bank_allocation_form.h"

namespace zelmora::channels {
namespace {

using forms::ControlKind;
using forms::ControlTemplate;

constexpr int kRowHeight = 14;

// `bank` counts from 0, so bank 0 has field 101 and bank 6 has field 107.
int FieldId(int bank) {
    return bank_id::kFirstBank + bank;
}

} // namespace

forms::DialogTemplate BankAllocationTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgBankAlloc");
    t.caption = QStringLiteral("FT-3000 Memory Bank Allocation");
    t.width = 188;
    t.height = 100;
    // Banks 1-4 in the left column, 5-7 in the right, each under "Bank" and "Memories".
    for (int column = 0; column < 2; ++column) {
        const int x = 10 + column * 90;
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("Bank"), x, 6, 24, 8});
        t.controls.push_back(
            {-1, ControlKind::Static, QStringLiteral("Memories"), x + 30, 6, 40, 8});
    }
    // Bank index 5 falls in column 1, row 1, so its number and field are placed from x 100 and y
    // 32 (18 + 14).
    for (int bank = 0; bank < kBankCount; ++bank) {
        const int column = bank < 4 ? 0 : 1;
        const int row = bank < 4 ? bank : bank - 4;
        const int x = 10 + column * 90;
        const int y = 18 + row * kRowHeight;
        t.controls.push_back(
            {-1, ControlKind::Static, QString::number(bank + 1), x + 4, y + 2, 16, 8});
        t.controls.push_back({FieldId(bank), ControlKind::Edit, {}, x + 30, y, 30, 12});
    }
    t.controls.push_back({forms::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 10, 80, 50,
                          14, forms::kDefaultButton});
    t.controls.push_back(
        {forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 68, 80, 50, 14});
    t.controls.push_back(
        {forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 126, 80, 50, 14});
    return t;
}

// The form keeps a reference, so `allocation` must outlive it.
BankAllocationForm::BankAllocationForm(BankAllocation& allocation)
    : Form(BankAllocationTemplate()), allocation_(allocation) {}

bool BankAllocationForm::onInit() {
    centerOverOwner();
    const BankCounts shown = ShownBankCounts(allocation_.counts);
    for (int bank = 0; bank < kBankCount; ++bank) {
        setText(FieldId(bank), QString::number(shown[bank]));
    }
    return true;
}

bool BankAllocationForm::onCommand(int id, forms::Notification notification) {
    // Only the standard buttons act; the fields are read on OK.
    return forms::AnswerStandardButtons(*this, id, notification, bank_id::kHelpContext,
                                        [this] { pressOk(); });
}

// The counts are adjusted first, and the empty-bank test looks at the adjusted counts. When that
// test refuses, the fields keep what was typed, because adjusted counts are written back only
// further down.
void BankAllocationForm::pressOk() {
    BankCounts counts{};
    for (int bank = 0; bank < kBankCount; ++bank) {
        counts[bank] = ReadBankField(text(FieldId(bank)).toStdString());
    }
    const bool adjusted = AdjustBankCounts(counts);
    if (const auto empty = MisplacedEmptyBank(counts)) {
        tell({"Empty banks must be at end", "Error", MessageIcon::None, MessageButtons::Ok,
              FieldId(*empty)});
        return;
    }
    // The dialog stays open on the new numbers, so it takes another OK to confirm them.
    if (adjusted) {
        for (int bank = 0; bank < kBankCount; ++bank) {
            setText(FieldId(bank), QString::number(counts[bank]));
        }
        tell({"Total adjusted to 70 memories", "Information", MessageIcon::None, MessageButtons::Ok,
              -1});
        return;
    }
    allocation_.counts = counts;
    allocation_.lastBank = LastUsedBank(counts);
    endDialog(0);
}

// `modified` is set here but not cleared, so an earlier unsaved change stays marked when the
// dialog is cancelled.
bool DoBankAllocation(RadioDocument& current, RadioDocument& work, bool& modified,
                      const std::function<int(BankAllocationForm&)>& run) {
    work = current;
    BankAllocation allocation = ReadBankAllocation(work);
    BankAllocationForm form(allocation);
    // A damaged stored allocation opens repaired; OK writes the repair even when the user
    // changed nothing.
    if (run(form) != 0 || (IsSameAllocation(work, allocation) && IsSoundAllocation(work))) {
        return false;
    }
    StoreBankAllocation(work, allocation);
    current = work;
    modified = true;
    return true;
}

} // namespace zelmora::channels
