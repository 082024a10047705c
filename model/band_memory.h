#pragma once
// What the edit dialog remembers per band for the whole run of the program (never saved): the
// repeater shift, tune step, CTCSS tone and power last stored for a channel of that band. A
// blank channel opens with the VHF entry; a simplex or separate-transmit channel shows its
// band's shift.

#include "model/frequency_bands.h"

#include <array>
#include <cstdint>

namespace zelmora {

struct BandMemoryEntry {
    std::int32_t shift; // units of 10 Hz
    int step;           // tune step index 0-6
    int tone;           // CTCSS tone index 0-38
    int power;          // power index 0-3
};

class BandMemory {
public:
    // By band: VHF (and frequencies outside the bands), UHF, 800 MHz.
    static constexpr std::array<BandMemoryEntry, 3> kInitial = {{
        {60000, 0, 8, 0},  // 600 kHz, 5 kHz, 88.5 Hz, High
        {500000, 5, 8, 0}, // 5 MHz, 25 kHz
        {500000, 5, 8, 0},
    }};

    const BandMemoryEntry& operator[](int band) const { return entries_.at(Index(band)); }
    BandMemoryEntry& operator[](int band) { return entries_.at(Index(band)); }
    const BandMemoryEntry& forFrequency(std::int32_t frequency) const {
        return (*this)[FrequencyBand(frequency)];
    }
    bool operator==(const BandMemory&) const = default;

private:
    static std::size_t Index(int band) {
        return (band == kBandUhf || band == kBand800) ? static_cast<std::size_t>(band) : 0u;
    }
    std::array<BandMemoryEntry, 3> entries_ = kInitial;
};

inline bool operator==(const BandMemoryEntry& a, const BandMemoryEntry& b) {
    return a.shift == b.shift && a.step == b.step && a.tone == b.tone && a.power == b.power;
}

} // namespace zelmora
