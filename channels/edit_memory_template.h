#pragma once
// The edit dialog's template (DLGEDITMEMORY, asked for as "DlgEditMemory") and its control IDs.

#include "forms/form_template.h"

namespace zelmora::channels {

namespace edit_id {
inline constexpr int kAlphaTag = 103;
inline constexpr int kTxFrequency = 104;
inline constexpr int kRxFrequency = 105;
inline constexpr int kOffsetGroup = 106;
inline constexpr int kSimplexButton = 107; // the four offset buttons are 107 + direction
inline constexpr int kMinusButton = 108;
inline constexpr int kPlusButton = 109;
inline constexpr int kSeparateTxButton = 110;
inline constexpr int kTone = 111;
inline constexpr int kRxDecode = 112;
inline constexpr int kTxEncode = 113;
inline constexpr int kAmMode = 114;
inline constexpr int kPagingMode = 115;
inline constexpr int kPageCode = 116;
inline constexpr int kDcsEnable = 117;
inline constexpr int kDcsCode = 118;
inline constexpr int kSkip = 119;
inline constexpr int kPriority = 120;
inline constexpr int kShift = 121;
inline constexpr int kStep = 122;
inline constexpr int kComment = 123;
inline constexpr int kPower = 124;
inline constexpr int kAlphaEnable = 125;
inline constexpr int kMask = 126;
inline constexpr int kRxref = 127;
inline constexpr int kTxref = 128;
inline constexpr int kBaud9600 = 129;
inline constexpr int kCommentGroup = 200;
} // namespace edit_id

// The caption is set when the dialog opens.
forms::DialogTemplate DLGEDITMEMORY();

} // namespace zelmora::channels
