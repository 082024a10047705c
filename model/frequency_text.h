#pragma once
// Frequencies and repeater shifts as the dialogs show and accept them. Every value counts units
// of 10 Hz (145.520 MHz is 14552000; a shift of 600 kHz is 60000).
//
// Input is read as megahertz ("145.52", "145.52 MHz") or kilohertz ("145520 kHz", or any whole
// number above 9999); a kilohertz value drops its fraction. Texts without a usable number give 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

// Reads the first 19 characters. A result that does not fit 32 bits saturates at the largest
// 32-bit value (still far above every band), never wrapping into a valid-looking frequency.
std::int32_t ParseFrequency(std::string_view text);

// The nearest multiple of 50 units (500 Hz), halves rounded up.
std::int32_t RoundFrequency(std::int32_t frequency);

// "145.520" for a whole kilohertz, else "145.5125" (the last 10 Hz digit is not shown).
std::string FormatFrequency(std::int32_t frequency);

// A bare number is megahertz below 100 and kilohertz from 100 on ("600" is 600 kHz, "5" 5 MHz).
std::int32_t ParseShift(std::string_view text);
// The shift for a rounded number read as megahertz: from 100 on it was meant as kilohertz.
std::int32_t ShiftFromTyped(std::int32_t rounded);

// "600 kHz", "1 MHz", "1.600 MHz", "0.0125 MHz".
std::string FormatShift(std::int32_t shift);

} // namespace zelmora
