#!/usr/bin/env bash
# make test-windows-core: the Qt-free core (model/, link/, the file lock of platform/) and its
# tests cross-built for 64-bit Windows with MinGW-w64 and run under Wine, so the file format, the
# safe save, the file lock and the clone machines are checked on the Windows C++ runtime without a
# Windows machine. Installs the cross compiler, Wine and GoogleTest's sources when they are
# missing; the tests run in a Wine prefix of their own, without a display, which is removed again
# at the end.
#
#   scripts/test-windows-core.sh [BUILD_DIR]     (default build-windows-core)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-windows-core}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

bash scripts/install-deps.sh --windows-core

# Debian's wine64 keeps its programs out of PATH; the wine package would add wrappers there.
find_wine_program() {
    local name
    for name in "$@"; do
        if [ -x "/usr/lib/wine/$name" ]; then
            echo "/usr/lib/wine/$name"
            return
        fi
        if command -v "$name" >/dev/null; then
            command -v "$name"
            return
        fi
    done
    echo "test-windows-core: none of $* found (package wine64)" >&2
    exit 1
}
wine=$(find_wine_program wine64 wine)
wineserver=$(find_wine_program wineserver64 wineserver)

cmake -S windows-core -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CROSSCOMPILING_EMULATOR="$wine"
cmake --build "$build_dir" -j "$jobs"

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/zelmora-wine-XXXXXX")
export WINEPREFIX
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
# No window, no debugging chatter, no offer to install Mono or Gecko. Wine gives Windows file
# names to Linux in the locale's encoding: UTF-8, or names beyond ASCII cannot be made.
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8

# The first start builds the prefix (some seconds); done once here, it does not count against
# the first test's time-out.
echo "Starting Wine in $WINEPREFIX"
boot_log="$build_dir/wineboot.log"
if ! { "$wine" wineboot --init && "$wineserver" -w; } >"$boot_log" 2>&1; then
    cat "$boot_log" >&2
    echo "test-windows-core: Wine did not start" >&2
    exit 1
fi

cd "$build_dir"
ctest --output-on-failure --timeout 300 -j "$jobs"
