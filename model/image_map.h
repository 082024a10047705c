#pragma once
// The region map of the 3924-byte clone image: every image offset the program interprets.
// Offsets count from the start of the image; the document offset is the image offset + 1020.
// Bytes not named here are kept as they were read.
//
//   offset  length  content
//        0       2  radio-specific bytes taken from the template file on write
//        4      16  text of the factory image (no meaning to this program)
//       22       9  CW identification text: up to 8 alpha codes, 0xFF, zero bytes
//       38      24  VHF VFO record          62  24  UHF VFO record
//       86      24  800 MHz VFO record     110  24  Sub VFO record
//      134      24  a fifth record that no operation addresses
//      158       1  current bank           159   1  last bank in use (0 to 6)
//      160       7  bank sizes             168   7  bank cursors
//      190     300  ten autodial memories of 30 bytes (25 digit bytes, 5-code name)
//      494       4  paging personal ID     498  24  six page code memories of 4 bytes
//      710       8  menu-item inhibit bits (57 items)
//      719       1  auto power-off hours   720   1  transmit time-out minutes
//      750-754      panel, paging, ARTS, DCS and lock settings (bit fields below)
//      776       2  radio-specific 16-bit value taken from the template file on write
//     1908      11  channel-in-use bitmap (channels 0 to 80)
//     1919       4  key assignments F1, F2, P1, P2 (0-based menu item)
//     1924      11  skip-on-scan bitmap (channels 0 to 80)
//     1956      24  Home record; channel n (1 to 80) at 1956 + 24n
//     3900      24  not used (all 255 in the factory image)
//
// The clone checksum covers bytes 4 to 3923.

#include "model/bit_field.h"

#include <cstddef>
#include <cstdint>

namespace zelmora::img {

inline constexpr std::size_t kChannelRecordSize = 24;

// Radio-specific bytes that a write takes from the template file.
inline constexpr std::size_t kTemplateBytes = 0; // two single bytes
inline constexpr std::size_t kTemplateBytesSize = 2;
inline constexpr std::size_t kTemplateWord = 776; // one 16-bit value, copied whole
inline constexpr std::size_t kTemplateWordSize = 2;
inline constexpr std::size_t kFactoryText = 4;
inline constexpr std::size_t kFactoryTextSize = 16;
inline constexpr std::size_t kChecksumStart = 4;

inline constexpr std::size_t kCwIdText = 22;
inline constexpr std::size_t kCwIdTextSize = 9;
inline constexpr std::size_t kCwIdMaxLength = 8;

// Records in channel-record form outside the channel table.
inline constexpr std::size_t kVhfVfoRecord = 38;
inline constexpr std::size_t kUhfVfoRecord = 62;
inline constexpr std::size_t k800VfoRecord = 86;
inline constexpr std::size_t kSubVfoRecord = 110;
inline constexpr std::size_t kFifthRecord = 134;

// Bank table.
inline constexpr std::size_t kBankCount = 7;
inline constexpr std::size_t kCurrentBank = 158;
inline constexpr std::size_t kLastBank = 159;
inline constexpr std::size_t kBankSize = 160;
inline constexpr std::size_t kBankCursor = 168;

// Autodial memories: entry k (1 to 10) at kAutodial + 30(k-1).
inline constexpr std::size_t kAutodial = 190;
inline constexpr std::size_t kAutodialCount = 10;
inline constexpr std::size_t kAutodialEntrySize = 30;
inline constexpr std::size_t kAutodialDigits = 0; // within the entry: 25 bytes
inline constexpr std::size_t kAutodialDigitsSize = 25;
inline constexpr std::size_t kAutodialMaxDigits = 24;
inline constexpr std::size_t kAutodialName = 25; // within the entry: 5 alpha codes
inline constexpr std::size_t kAutodialNameSize = 5;
inline constexpr std::uint8_t kAutodialEndCode = 0xFF;
inline constexpr std::uint8_t kAutodialDashCode = 16;

// DTMF paging codes: flags byte (bit 0 decode) and three digit values 0 to 9.
inline constexpr std::size_t kPersonalId = 494;
inline constexpr std::size_t kPageCodeMemory = 498; // memory k (1 to 6) at 498 + 4(k-1)
inline constexpr std::size_t kPageCodeCount = 6;
inline constexpr std::size_t kPageCodeEntrySize = 4;
inline constexpr std::uint8_t kPageCodeDecodeBit = 0x01;

// Menu item i (0-based, 0 to 56) is inhibited when bit i mod 8 of byte kMenuInhibit + i/8 is 1.
inline constexpr std::size_t kMenuInhibit = 710;
inline constexpr std::size_t kMenuInhibitSize = 8;
inline constexpr std::size_t kMenuItemCount = 57;

inline constexpr std::size_t kAutoPowerOff = 719; // hours, 0 = off
inline constexpr std::size_t kTxTimeout = 720;    // minutes, 0 = off

inline constexpr std::size_t kSettings750 = 750;
inline constexpr std::size_t kSettings751 = 751;
inline constexpr std::size_t kSettings752 = 752;
inline constexpr std::size_t kSettings753 = 753;
inline constexpr std::size_t kSettings754 = 754;

// Bytes 750 to 754 hold the settings of the main panel (750 bits 0-4, 751 bits 2-4 and 6-7, 753
// bits 0-6) and of the paging options (750 bits 6-7, 751 bits 0-1, 752, 754); each writes only
// its own bits. Bits marked "." mean nothing to this program and are kept as read.
//
//   byte |    7     |    6     |    5     |    4     |    3     |    2     |    1     |    0     |
//   -----+----------+----------+----------+----------+----------+----------+----------+----------+
//   750  |      DTMF delay     |    .     |  scope   | pri scan |dual watch|rpt shift | key beep |
//   751  |        duplex       |    .     |          sub-display           |         ARTS        |
//   752  |    .     |    .     | CW ID on |    .     |    .     |    .     |inv DCS de|inv DCS en|
//   753  |    .     |scan mode | PTT lock |panel lock|dial lock |        AM/FM        |cross band|
//   754  |    .     |    .     |     answer back     |      ring type      |        rings        |

// Panel toggles and settings.
inline constexpr BitField kKeypadBeep{kSettings750, 0, 1};
inline constexpr BitField kAutoRepeaterShift{kSettings750, 1, 1};
inline constexpr BitField kDualWatch{kSettings750, 2, 1};
inline constexpr BitField kPriorityScan{kSettings750, 3, 1};
inline constexpr BitField kSpectrumScope{kSettings750, 4, 1};
inline constexpr BitField kSubDisplay{kSettings751, 2, 3};
inline constexpr BitField kDuplex{kSettings751, 6, 2};
inline constexpr BitField kCrossBand{kSettings753, 0, 1};
inline constexpr BitField kAmFm{kSettings753, 1, 2};
inline constexpr BitField kDialLock{kSettings753, 3, 1};
inline constexpr BitField kPanelLock{kSettings753, 4, 1};
inline constexpr BitField kPttLock{kSettings753, 5, 1};
inline constexpr BitField kScanMode{kSettings753, 6, 1};

// Paging options.
inline constexpr BitField kDtmfTxDelay{kSettings750, 6, 2};
inline constexpr BitField kArts{kSettings751, 0, 2};
inline constexpr BitField kInvertDcsEncode{kSettings752, 0, 1};
inline constexpr BitField kInvertDcsDecode{kSettings752, 1, 1};
inline constexpr BitField kCwIdActive{kSettings752, 5, 1};
inline constexpr BitField kRings{kSettings754, 0, 2};
inline constexpr BitField kRingType{kSettings754, 2, 2};
inline constexpr BitField kAnswerBack{kSettings754, 4, 2};

// Three bytes that the diagnostic listing shows; no setting is known to live there.
inline constexpr std::size_t kDiagnosticBytes = 722;

// Bitmaps of one bit per channel number 0 to 80: bit n mod 8 of byte n / 8.
inline constexpr std::size_t kChannelInUseBitmap = 1908;
inline constexpr std::size_t kSkipBitmap = 1924;
inline constexpr std::size_t kBitmapSize = 11;

// Key assignments F1, F2, P1, P2: the 0-based menu item on each key.
inline constexpr std::size_t kKeyAssignments = 1919;
inline constexpr std::size_t kKeyCount = 4;

// The channel table: Home (channel 0) and channels 1 to 80 at kChannelTable + 24n.
inline constexpr std::size_t kChannelTable = 1956;
inline constexpr std::size_t kHomeRecord = kChannelTable;

inline constexpr std::size_t kUnusedTail = 3900;
inline constexpr std::size_t kUnusedTailSize = 24;

} // namespace zelmora::img
