#pragma once
// The value tables that a channel record's tone and DCS bytes index.

#include <array>
#include <cstdint>

namespace zelmora {

// 39 CTCSS tones in tenths of a hertz (67.0 to 250.3 Hz); index 8 is 88.5 Hz.
inline constexpr std::array<std::uint16_t, 39> CtcssToneTable{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};

// The 104 standard DCS codes in ascending order, each the decimal number of its three digits
// (023 is 23), shown with "%03d".
inline constexpr std::array<std::uint16_t, 104> DcsCodeTable{
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
    116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
    225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
    325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
    452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
    627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

inline constexpr int kDefaultToneIndex = 8;

// The index of the first entry equal to `tenthsOfHertz`, or -1.
int FindToneIndex(int tenthsOfHertz);
// The index of `code` (023 is 23) in the DCS table, or -1.
int FindDcsIndex(int code);

} // namespace zelmora
