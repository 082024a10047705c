/*
 * Tests frequencies against fixed band limits and builds messages from those same limits, so the
 * two change together. IsFrequencyAllowed picks its test by channel number, while FrequencyBand
 * sorts a frequency into a band without refusing it. The functions work on plain integers and keep
 * no state.
 */
#include "model/frequency_bands.h"

#include "model/channel_numbering.h"
#include "model/frequency_text.h"

namespace zelmora {

namespace {

// The bands in units of 10 Hz, both ends included.
struct Range {
    std::int32_t lowest;
    std::int32_t highest;

    constexpr bool contains(std::int32_t f) const { return f >= lowest && f <= highest; }
    // Strictly between the ends: the gaps of the 800 MHz band allow their ends.
    constexpr bool inside(std::int32_t f) const { return f > lowest && f < highest; }
};

constexpr Range kVhfBand{11000000, 18000000};          // 110 to 180 MHz
constexpr Range kUhfBand{30000000, 52000000};          // 300 to 520 MHz
constexpr Range k800Band{80000000, 99900000};          // 800 to 999 MHz, less the cellular gaps
constexpr Range kCellularUplink{82400000, 84900000};   // 824 to 849 MHz
constexpr Range kCellularDownlink{86900000, 89400000}; // 869 to 894 MHz

constexpr std::int32_t kUnitsPerMHz = 100000;

// Whole division drops the kilohertz: 99900000 / 100000 gives 999, and so would a limit of
// 99950000.
std::string WholeMHz(std::int32_t units) {
    return std::to_string(units / kUnitsPerMHz);
}

std::string RangeText(Range range) {
    return WholeMHz(range.lowest) + "-" + WholeMHz(range.highest);
}

} // namespace

bool IsVhfFrequency(std::int32_t frequency) {
    return kVhfBand.contains(frequency);
}

bool IsUhfFrequency(std::int32_t frequency) {
    return kUhfBand.contains(frequency);
}

// The gap ends pass: 82400000 is accepted, 82400001 is not, and 84900000 is accepted again.
bool Is800Frequency(std::int32_t frequency) {
    return k800Band.contains(frequency) && !kCellularUplink.inside(frequency) &&
           !kCellularDownlink.inside(frequency);
}

bool IsFrequencyAllowed(std::int32_t frequency, int channel, bool allowAnyFrequency) {
    // With the setting on, zero and negative values still go on to the band tests, which refuse
    // them because each band starts above 0.
    if (allowAnyFrequency && frequency > 0) {
        return true;
    }
    switch (channel) {
    case kVhfVfoChannel:
        return IsVhfFrequency(frequency);
    case kUhfVfoChannel:
        return IsUhfFrequency(frequency);
    case k800VfoChannel:
        return Is800Frequency(frequency);
    default:
        return IsVhfFrequency(frequency) || IsUhfFrequency(frequency) || Is800Frequency(frequency);
    }
}

// A gap frequency such as 83000000 fails both tests and comes out as VHF, so the result does not
// show that a frequency is valid.
int FrequencyBand(std::int32_t frequency) {
    if (IsUhfFrequency(frequency)) {
        return kBandUhf;
    }
    if (Is800Frequency(frequency)) {
        return kBand800;
    }
    return kBandVhf;
}

} // namespace zelmora

namespace zelmora {

std::string RadioBandsText() {
    return RangeText(kVhfBand) + ", " + RangeText(kUhfBand) + " and " + RangeText(k800Band) +
           " MHz";
}

std::string OutsideBandsText(std::int32_t frequency) {
    const std::string mhz = FormatFrequency(frequency) + " MHz";
    // The gaps come first because they lie within 800-999, and the general text would seem to
    // contradict itself there.
    if (kCellularUplink.inside(frequency) || kCellularDownlink.inside(frequency)) {
        return mhz + " lies in a gap of the radio's 800 MHz band (" + RangeText(kCellularUplink) +
               " and " + RangeText(kCellularDownlink) + " MHz are left out)";
    }
    return mhz + " is outside the radio's bands (" + RadioBandsText() + ")";
}

} // namespace zelmora
