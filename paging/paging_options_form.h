#pragma once
// The paging options dialog (template DLGPAGEOPTIONS, "DlgPageOptions"): rings, ring type, DTMF
// transmit delay, answer back, ARTS, the CW identification text and its switch, and the DCS
// inversions. OK stores each into its own bits; nothing is refused.

#include "forms/form.h"
#include "model/radio_document.h"
#include "paging/work_buffer_command.h"

namespace zelmora::paging {

namespace paging_options_id {
inline constexpr int kRings = 103;
inline constexpr int kArts = 104;
inline constexpr int kCwId = 105;
inline constexpr int kCwIdActive = 106;
inline constexpr int kDtmfTxDelay = 107;
inline constexpr int kInvertDcsEncode = 108;
inline constexpr int kAnswerBack = 109;
inline constexpr int kInvertDcsDecode = 110;
inline constexpr int kRingType = 112;
inline constexpr int kHelpContext = 109;
} // namespace paging_options_id

forms::DialogTemplate PagingOptionsTemplate();

class PagingOptionsForm final : public forms::Form {
public:
    explicit PagingOptionsForm(CloneImage image);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

private:
    void pressOk();
    CloneImage image_;
    // The CW ID as the dialog opened with it; left so, it keeps its stored codes, which the
    // shown text may not give back (a code shown as "?").
    QString shownCwId_;
};

bool DoPagingOptions(Documents& documents, const FormRunner& run);

} // namespace zelmora::paging
