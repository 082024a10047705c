/*
 * Converts between bit fields of the image and the list positions, text and switches of
 * PagingOptions. Storing changes the image field by field, and list positions that name no choice
 * are skipped.
 */
#include "model/paging_options.h"

#include "model/alpha_charset.h"
#include "model/bit_field.h"
#include "model/image_map.h"

namespace zelmora {
namespace {

// With three choices, 0 to 2 are stored, while -1 and 3 leave the field untouched. A bad position
// is thus ignored silently rather than clamped.
void StorePosition(CloneImage image, BitField field, int position, std::size_t choices) {
    if (position >= 0 && static_cast<std::size_t>(position) < choices) {
        SetBitField(image, field, static_cast<unsigned>(position));
    }
}

} // namespace

PagingOptions ReadPagingOptions(ConstCloneImage image) {
    PagingOptions o;
    o.rings = static_cast<int>(GetBitField(image, img::kRings));
    o.ringType = static_cast<int>(GetBitField(image, img::kRingType));
    o.dtmfTxDelay = static_cast<int>(GetBitField(image, img::kDtmfTxDelay));
    const auto answerBack = GetBitField(image, img::kAnswerBack);
    o.answerBack = answerBack < AnswerBackTexts.size() ? static_cast<int>(answerBack) : 0;
    o.arts = static_cast<int>(GetBitField(image, img::kArts));
    o.cwId = CwIdText(image);
    o.cwIdActive = GetBitField(image, img::kCwIdActive) != 0;
    o.invertDcsEncode = GetBitField(image, img::kInvertDcsEncode) != 0;
    o.invertDcsDecode = GetBitField(image, img::kInvertDcsDecode) != 0;
    return o;
}

void StorePagingOptions(CloneImage image, const PagingOptions& o) {
    StorePosition(image, img::kRings, o.rings, RingsTexts.size());
    StorePosition(image, img::kRingType, o.ringType, RingTypeTexts.size());
    StorePosition(image, img::kDtmfTxDelay, o.dtmfTxDelay, DtmfTxDelayTexts.size());
    StorePosition(image, img::kArts, o.arts, ArtsTexts.size());
    StorePosition(image, img::kAnswerBack, o.answerBack, AnswerBackTexts.size());
    // An empty string is still a value and is stored; only an absent one skips the text.
    if (o.cwId) {
        StoreCwIdText(image, *o.cwId);
    }
    // The switches have no "leave as it is" state: a default PagingOptions turns all three off.
    // Start from ReadPagingOptions to change a single setting.
    SetBitField(image, img::kCwIdActive, o.cwIdActive ? 1 : 0);
    SetBitField(image, img::kInvertDcsEncode, o.invertDcsEncode ? 1 : 0);
    SetBitField(image, img::kInvertDcsDecode, o.invertDcsDecode ? 1 : 0);
}

std::string CwIdText(ConstCloneImage image) {
    // The decoder is handed just kCwIdMaxLength bytes, so a text stored without an end mark does
    // not run on into what follows.
    return AlphaDecodeTerminated(image.subspan(img::kCwIdText, img::kCwIdMaxLength));
}

void StoreCwIdText(CloneImage image, std::string_view text) {
    AlphaEncodeTerminated(image.subspan(img::kCwIdText, img::kCwIdTextSize), text);
}

} // namespace zelmora
