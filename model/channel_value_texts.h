#pragma once
// The texts of a channel record's small numbers as the dialogs list them.

#include <array>
#include <string_view>

namespace zelmora {

inline constexpr std::array<std::string_view, 7> TuneStepTexts{
    "5 kHz", "10 kHz", "12.5 kHz", "15 kHz", "20 kHz", "25 kHz", "50 kHz"};
// Tune steps in units of 10 Hz, by index.
inline constexpr std::array<int, 7> TuneStepUnits{500, 1000, 1250, 1500, 2000, 2500, 5000};
inline constexpr int kTuneStep5kHz = 0;
inline constexpr int kTuneStep12_5kHz = 2;
inline constexpr int kTuneStep15kHz = 3;
inline constexpr int kTuneStep50kHz = 6;

// The 800 MHz band has no 5 kHz or 15 kHz channel raster.
constexpr bool IsStepRefusedIn800(int step) {
    return step == kTuneStep5kHz || step == kTuneStep15kHz;
}

inline constexpr std::array<std::string_view, 4> PowerTexts{"High", "Low 1", "Low 2", "Low 3"};

inline constexpr std::array<std::string_view, 4> PagingModeTexts{"None", "Trigger Page", "Page",
                                                                 "Code Squelch"};

// A stored tune step of 7 is shown and saved as 6 (50 kHz).
constexpr int ShownTuneStep(int stored) {
    return stored > kTuneStep50kHz ? kTuneStep50kHz : (stored < 0 ? 0 : stored);
}

} // namespace zelmora
