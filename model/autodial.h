#pragma once
// The ten DTMF autodial memories of the image (entries 1 to 9 and a tenth labelled "Anl"), as
// the autodial dialog shows and stores them. Each entry holds up to 24 digit codes ended by
// 0xFF (zero bytes after it) and a 5-code alpha name.
//
// Digit codes: 0-9 "0"-"9", 10-13 "A"-"D", 14 "E" (or "*"), 15 "F" (or "#"), 16 "-". The star
// and hash display only changes how 14 and 15 are shown; "*" and "#" always store as 14 and 15.

#include "model/radio_document.h"

#include <string>
#include <string_view>

namespace zelmora {

inline constexpr int kAutodialEntries = 10;
inline constexpr int kAutodialFieldLimit = 30; // characters the number field takes
inline constexpr int kAutodialNameLimit = 8;   // characters the name field takes

inline constexpr std::string_view kAutodialTooManyDigits =
    "Too many digits in phone number\nPlease limit to 24 digits";
inline constexpr std::string_view kAutodialInvalidDigit =
    "Invalid digit in number\nPlease use 0-9, A-F, #, *, or -";

// "1" to "9" for entries 1 to 9, "Anl" for entry 10.
std::string AutodialLabel(int entry);

// The name as shown: the 5 codes decoded ("?" outside the set), trailing blanks removed.
std::string AutodialName(ConstCloneImage image, int entry);
// The number as shown: the codes up to the end code, at most 24.
std::string AutodialNumber(ConstCloneImage image, int entry, bool starAndHash);

// A number text shown the other way: "E"/"F" become "*"/"#" (display on) or back (display off);
// every other character is kept.
std::string ConvertStarAndHash(std::string_view number, bool starAndHash);

enum class AutodialNumberFault { None, TooManyDigits, InvalidDigit };

// Checks a number as read from its field ("*" and "#" allowed; all blanks count as empty).
AutodialNumberFault CheckAutodialNumber(std::string_view number);
// The message text of a fault (empty for None).
std::string_view AutodialFaultText(AutodialNumberFault fault);

// Stores one entry; `number` must have passed CheckAutodialNumber. The name's first 5
// characters are used (blank-padded; a character outside the set becomes a blank).
void StoreAutodialEntry(CloneImage image, int entry, std::string_view name,
                        std::string_view number);
// The two halves of StoreAutodialEntry, for a caller that keeps one of them as stored.
void StoreAutodialName(CloneImage image, int entry, std::string_view name);
void StoreAutodialNumber(CloneImage image, int entry, std::string_view number);

} // namespace zelmora
