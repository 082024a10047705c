/*
 * Reads and stores autodial names and numbers at fixed places in the clone image. Checking and
 * storing a number both begin by turning "*" and "#" into "E" and "F", so both work on the same
 * digits whichever way the number was shown. A caller checks first and stores afterwards, because
 * storing limits the length but reports no fault.
 */
#include "model/autodial.h"

#include "model/alpha_charset.h"
#include "model/image_map.h"
#include "model/text_util.h"

#include <algorithm>

namespace zelmora {
namespace {

constexpr std::uint8_t kStarCode = 14;
constexpr std::uint8_t kHashCode = 15;

// Entries count from 1, so the argument must be 1 to kAutodialEntries; entry 1 lies at the start
// of the table and entry 10 nine entry sizes further on.
std::size_t EntryOffset(int entry) {
    return img::kAutodial + img::kAutodialEntrySize * static_cast<std::size_t>(entry - 1);
}

// Expects text in which "*" and "#" are already replaced. Only capitals count as hex digits, so
// "a5" is refused.
bool IsStoredDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '-';
}

// "*" and "#" are the same digits as "E" and "F".
std::string WithStarAndHashAsHex(std::string_view number) {
    std::string out(number);
    std::replace(out.begin(), out.end(), '*', 'E');
    std::replace(out.begin(), out.end(), '#', 'F');
    return out;
}

} // namespace

std::string AutodialLabel(int entry) {
    return entry == kAutodialEntries ? std::string("Anl") : std::to_string(entry);
}

std::string AutodialName(ConstCloneImage image, int entry) {
    std::string name = AlphaDecodeFixed(
        image.subspan(EntryOffset(entry) + img::kAutodialName, img::kAutodialNameSize));
    TrimTrailingBlanks(name);
    return name;
}

std::string AutodialNumber(ConstCloneImage image, int entry, bool starAndHash) {
    // The span leaves out the room for the end code, so a field filled with digits, or one without
    // an end code, still stops after kAutodialMaxDigits.
    const auto codes =
        image.subspan(EntryOffset(entry) + img::kAutodialDigits, img::kAutodialMaxDigits);
    std::string number;
    for (const std::uint8_t code : codes) {
        if (code == img::kAutodialEndCode) {
            break;
        }
        if (code == img::kAutodialDashCode) {
            number += '-';
        } else if (starAndHash && code == kStarCode) {
            number += '*';
        } else if (starAndHash && code == kHashCode) {
            number += '#';
        } else {
            // With the star and hash display off, codes 14 and 15 arrive here too and read as "E"
            // and "F".
            number += HexDigitChar(code);
        }
    }
    return number;
}

std::string ConvertStarAndHash(std::string_view number, bool starAndHash) {
    std::string out(number);
    for (char& c : out) {
        if (starAndHash) {
            c = c == 'E' ? '*' : (c == 'F' ? '#' : c);
        } else {
            c = c == '*' ? 'E' : (c == '#' ? 'F' : c);
        }
    }
    return out;
}

AutodialNumberFault CheckAutodialNumber(std::string_view number) {
    const std::string digits = WithStarAndHashAsHex(number);
    // Blanks are tested before the length, so a field holding 30 blanks passes as empty. A blank
    // among digits, as in "5 6", is an invalid digit.
    if (IsAllBlank(digits)) {
        return AutodialNumberFault::None;
    }
    // Length comes before content: 25 characters with a wrong one among them are reported as too
    // many digits.
    if (digits.size() > img::kAutodialMaxDigits) {
        return AutodialNumberFault::TooManyDigits;
    }
    if (!std::all_of(digits.begin(), digits.end(), IsStoredDigit)) {
        return AutodialNumberFault::InvalidDigit;
    }
    return AutodialNumberFault::None;
}

std::string_view AutodialFaultText(AutodialNumberFault fault) {
    switch (fault) {
    case AutodialNumberFault::TooManyDigits:
        return kAutodialTooManyDigits;
    case AutodialNumberFault::InvalidDigit:
        return kAutodialInvalidDigit;
    case AutodialNumberFault::None:
        break;
    }
    return {};
}

void StoreAutodialEntry(CloneImage image, int entry, std::string_view name,
                        std::string_view number) {
    StoreAutodialName(image, entry, name);
    StoreAutodialNumber(image, entry, number);
}

void StoreAutodialName(CloneImage image, int entry, std::string_view name) {
    AlphaEncodeFixed(image.subspan(EntryOffset(entry) + img::kAutodialName, img::kAutodialNameSize),
                     name);
}

void StoreAutodialNumber(CloneImage image, int entry, std::string_view number) {
    auto digits =
        image.subspan(EntryOffset(entry) + img::kAutodialDigits, img::kAutodialDigitsSize);
    // Clearing the whole field first leaves zero bytes after the end code and nothing of a longer
    // number stored earlier.
    std::fill(digits.begin(), digits.end(), std::uint8_t{0});
    std::string stored = WithStarAndHashAsHex(number);
    // A blank number is stored as no digits at all, with the end code in the first byte, and
    // AutodialNumber reads it back as an empty text.
    if (IsAllBlank(stored)) {
        stored.clear();
    }
    // A number that did not pass the check never overruns the field.
    stored.resize(std::min(stored.size(), img::kAutodialMaxDigits));
    std::size_t i = 0;
    for (const char c : stored) {
        // "1*-" has become "1E-" by now and is stored as 1, 14, 16, followed by the end code.
        digits[i++] = c == '-' ? img::kAutodialDashCode
                               : static_cast<std::uint8_t>(HexDigitValue(
                                     static_cast<char16_t>(static_cast<unsigned char>(c))));
    }
    // After a full number i equals kAutodialMaxDigits, so kAutodialDigitsSize must be at least one
    // larger to hold the end code.
    digits[i] = img::kAutodialEndCode;
}

} // namespace zelmora
