#pragma once
// The block schedule of the clone write: the image goes out in 246 blocks in five phases; each
// block must come back (echoed) completely before the pause after it and the next block. The
// checksum byte follows the last block alone.
//
//   phase  block size  blocks  image bytes    pause after each block
//       0           4       1     0 to    3    1 ms
//       1          16      53     4 to  851    2 ms
//       2          16       2   852 to  883    2 ms
//       3          16      64   884 to 1907    2 ms
//       4          16     126  1908 to 3923   10 ms

#include <array>
#include <cstdint>

namespace zelmora::link {

struct WritePhase {
    int blockSize;
    int blocks;
    std::uint32_t pauseMilliseconds;
};

inline constexpr std::array<WritePhase, 5> WriteSchedule{{
    {4, 1, 1},
    {16, 53, 2},
    {16, 2, 2},
    {16, 64, 2},
    {16, 126, 10},
}};

inline constexpr int kWritePhases = static_cast<int>(WriteSchedule.size());

} // namespace zelmora::link
