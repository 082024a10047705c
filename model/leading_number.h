#pragma once
// The leading decimal number of a text, read the way the program's fields and settings always
// were: optional white space, an optional sign, digits. Text that does not start with a number
// gives 0.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelmora {

// Magnitudes saturate here: far beyond any value a field means, far below overflow.
inline constexpr std::int64_t kLeadingNumberLimit = std::int64_t{1} << 40;

// The number, its magnitude saturated at kLeadingNumberLimit.
std::int64_t LeadingDecimal64(std::string_view text);

// The number clamped to the range of int.
int LeadingDecimal(std::string_view text);

// For command-line values, which are a number or wrong: the number when the whole text is
// decimal digits (no sign, no white space), else nothing. A value beyond the range saturates at
// the largest, so "too large" is still a number.
std::optional<std::uint64_t> WholeNumber(std::string_view text);

} // namespace zelmora
