#pragma once
// The DTMF page codes dialog (template DLGPAGECODES, "DlgPageCodes"): the personal ID and six
// code memories, three digits each, with their Decode boxes. OK checks and stores them in order
// and stops at the first code that is not three digits.

#include "forms/form.h"
#include "model/page_codes.h"
#include "model/radio_document.h"
#include "paging/work_buffer_command.h"

#include <array>

namespace zelmora::paging {

namespace page_codes_id {
inline constexpr int kPersonalId = 101;
inline constexpr int kPersonalIdDecode = 102;
inline constexpr int kFirstCode = 201;   // 201 to 206: code memories 1 to 6
inline constexpr int kFirstDecode = 301; // 301 to 306
inline constexpr int kHelpContext = 105;
} // namespace page_codes_id

forms::DialogTemplate PageCodesTemplate();

class PageCodesForm final : public forms::Form {
public:
    explicit PageCodesForm(CloneImage image);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

private:
    void pressOk();
    CloneImage image_;
    // The codes as the dialog opened with them; a code left so keeps its stored digit bytes,
    // which the shown text may not give back (a byte above 9, or with high bits set).
    std::array<QString, kPageCodeSlots> shownCodes_;
};

bool DoPageCodes(Documents& documents, const FormRunner& run);

} // namespace zelmora::paging
