#pragma once
// The radio's frequency bands, in units of 10 Hz, both ends included:
//   VHF  110.000 to 180.000 MHz
//   UHF  300.000 to 520.000 MHz
//   800  800.000 to 999.000 MHz, without 824-849 MHz and 869-894 MHz (band ends allowed)

#include <cstdint>
#include <string>

namespace zelmora {

bool IsVhfFrequency(std::int32_t frequency);
bool IsUhfFrequency(std::int32_t frequency);
bool Is800Frequency(std::int32_t frequency);

// The VFOs accept their own band; every other channel any band. With `allowAnyFrequency` (the
// user's setting) every frequency above 0 is allowed.
bool IsFrequencyAllowed(std::int32_t frequency, int channel, bool allowAnyFrequency);

inline constexpr int kBandVhf = 0;
inline constexpr int kBandUhf = 1;
inline constexpr int kBand800 = 2;

// kBandUhf, kBand800, else kBandVhf (also for frequencies outside every band).
int FrequencyBand(std::int32_t frequency);

// "110-180, 300-520 and 800-999 MHz", from the band limits above.
std::string RadioBandsText();
// Why a frequency no band holds is refused: "52.525 MHz is outside the radio's bands (110-180,
// 300-520 and 800-999 MHz)", or, in the 800 MHz band's gaps, that it lies in one of them.
std::string OutsideBandsText(std::int32_t frequency);

} // namespace zelmora
