#pragma once
// The radio-wide paging, ARTS, CW identification and DCS inversion settings of the image, as
// the paging options dialog lists them. They share bytes 750, 751, 752 and 754 with the main
// panel's settings: reading and storing touch only their own bits.

#include "model/radio_document.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora {

inline constexpr std::array<std::string_view, 4> RingsTexts{"Off", "1 Ring", "3 Rings", "5 Rings"};
inline constexpr std::array<std::string_view, 4> RingTypeTexts{"Type 1", "Type 2", "Type 3",
                                                               "Type 4"};
inline constexpr std::array<std::string_view, 4> DtmfTxDelayTexts{"250 ms", "450 ms", "750 ms",
                                                                  "1 sec"};
// A stored 3 is not a choice: it shows (and is then stored) as "Off".
inline constexpr std::array<std::string_view, 3> AnswerBackTexts{"Off", "Answer", "Forward"};
inline constexpr std::array<std::string_view, 4> ArtsTexts{"Off", "TX/RX", "TX Only", "RX Only"};

inline constexpr int kCwIdLimit = 8; // characters of the CW identification text

// The settings as the dialog shows them (list positions). A position of -1 (a list without a
// selection) leaves the stored value as it is.
struct PagingOptions {
    int rings = -1;
    int ringType = -1;
    int dtmfTxDelay = -1;
    int answerBack = -1;
    int arts = -1;
    // Single-byte characters; outside the alpha set they store as blanks. Nothing leaves the
    // stored text as it is.
    std::optional<std::string> cwId;
    bool cwIdActive = false;
    bool invertDcsEncode = false;
    bool invertDcsDecode = false;
};

PagingOptions ReadPagingOptions(ConstCloneImage image);
void StorePagingOptions(CloneImage image, const PagingOptions& options);

// The CW identification text: at most 8 codes up to the end mark, "?" outside the set.
std::string CwIdText(ConstCloneImage image);
void StoreCwIdText(CloneImage image, std::string_view text);

} // namespace zelmora
