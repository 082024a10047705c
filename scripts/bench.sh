#!/usr/bin/env bash
# Builds and runs the benchmarks; prints their figures. Usage: scripts/bench.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" -j"$(nproc)" --target zelmora_link_bench zelmora_channel_list_bench \
    zelmora_startup_bench zelmora_damaged_read_bench zelmora_channel_table_bench \
    zelmora_import_window_bench >/dev/null
"$build_dir/bench/zelmora_link_bench"
"$build_dir/bench/zelmora_channel_list_bench"
"$build_dir/bench/zelmora_startup_bench"
"$build_dir/bench/zelmora_damaged_read_bench"
"$build_dir/bench/zelmora_channel_table_bench"
"$build_dir/bench/zelmora_import_window_bench"
