#pragma once
// The bank allocation dialog (template DLGBANKALLOC, "DlgBankAlloc"): seven fields with the
// number of memories of each bank. Its OK brings the total to 70 (and shows the result), or
// refuses an empty bank before a used one; only a valid, unadjusted allocation is confirmed.

#include "forms/form.h"
#include "model/bank_allocation.h"

#include <functional>

namespace zelmora::channels {

namespace bank_id {
inline constexpr int kFirstBank = 101; // 101 to 107: banks 1 to 7
inline constexpr int kHelpContext = 118;
} // namespace bank_id

forms::DialogTemplate BankAllocationTemplate();

class BankAllocationForm final : public forms::Form {
public:
    // `allocation` holds the working values: read on opening, replaced by a confirmed OK.
    explicit BankAllocationForm(BankAllocation& allocation);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

private:
    void pressOk();
    BankAllocation& allocation_;
};

// The whole command on the work buffer: reads the stored allocation, runs the dialog through
// `run` (which returns the dialog's result), and takes a changed allocation over into `current`
// (setting `modified`), and so is the repair of a damaged stored allocation. Returns whether
// the document changed.
bool DoBankAllocation(RadioDocument& current, RadioDocument& work, bool& modified,
                      const std::function<int(BankAllocationForm&)>& run);

} // namespace zelmora::channels
