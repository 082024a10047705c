#pragma once
// The autodial dialog (template DLGAUTODIAL, "DlgAutoDial"): names and numbers of the ten
// autodial memories, and whether codes 14 and 15 show as "*" and "#". OK checks and stores the
// entries in order and stops at the first number it refuses.

#include "forms/form.h"
#include "model/autodial.h"
#include "model/radio_document.h"
#include "model/run_state.h"
#include "paging/work_buffer_command.h"

#include <array>

namespace zelmora::paging {

namespace autodial_id {
inline constexpr int kStarAndHash = 101;
inline constexpr int kFirstName = 201;   // 201 to 210: entries 1 to 10
inline constexpr int kFirstNumber = 301; // 301 to 310
inline constexpr int kHelpContext = 108;
} // namespace autodial_id

forms::DialogTemplate AutodialTemplate();

class AutodialForm final : public forms::Form {
public:
    // `starAndHash` is the run's display setting, changed by the check box.
    AutodialForm(CloneImage image, bool& starAndHash);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

private:
    void pressOk();
    CloneImage image_;
    bool& starAndHash_;
    // The names as the dialog opened with them; a name left so keeps its stored codes, which
    // the shown text may not give back (a code shown as "?").
    std::array<QString, kAutodialEntries> shownNames_;
    // The numbers likewise (with "E" and "F" for 14 and 15, whichever way they are shown): a
    // digit byte with high bits set shows as its low four bits.
    std::array<std::string, kAutodialEntries> shownNumbers_;
};

bool DoAutodial(Documents& documents, RunState& runState, const FormRunner& run);

} // namespace zelmora::paging
