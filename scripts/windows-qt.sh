#!/usr/bin/env bash
# Qt for Windows, cross-built here: Debian's own qt6-base source, compiled for x86_64 Windows
# with the MinGW-w64 POSIX compilers and Debian's host Qt as the host tools. The result goes
# into a cache folder that later runs reuse; a finished prefix is never built again.
#
#   scripts/windows-qt.sh            prints the prefix on its last line once it is there
#
# ZELMORA_WINDOWS_CACHE names the cache folder (default ~/.cache/zelmora-windows).
# --check only says whether the prefix is there (exit 0) or not (exit 1), building nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${ZELMORA_WINDOWS_CACHE:-$HOME/.cache/zelmora-windows}
version=6.4.2
prefix=$cache/qt-$version-mingw64
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -f "$prefix/.zelmora-complete" ]; then
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = "--check" ]; then
    exit 1
fi

bash scripts/install-deps.sh --windows
mkdir -p "$cache"

# The source package, fetched through a deb-src entry that lives only in this run's own apt
# folders: the system's sources and package lists stay as they were.
src=$cache/src
if [ ! -f "$src/.unpacked" ]; then
    apt_dir=$(mktemp -d "${TMPDIR:-/tmp}/zelmora-apt-XXXXXX")
    trap 'rm -rf "$apt_dir"' EXIT
    mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial"
    # Every binary source of the system, again as a source-package source.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^deb /deb-src /p' "$f" >"$apt_dir/parts/$(basename "$f")"
    done
    apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
        -o "Dir::State::Lists=$apt_dir/lists" -o APT::Sandbox::User=root)
    apt-get "${apt_opts[@]}" update -qq
    rm -rf "$src"
    mkdir -p "$src"
    (cd "$src" && apt-get "${apt_opts[@]}" source --download-only "qt6-base=$version+dfsg-10" ||
        apt-get "${apt_opts[@]}" source --download-only qt6-base)
    tar -xf "$src"/qt6-base_*.orig.tar.xz -C "$src"
    touch "$src/.unpacked"
fi
source_dir=$(find "$src" -maxdepth 1 -type d -name 'qtbase-*' | head -n 1)
[ -n "$source_dir" ] || { echo "windows-qt: the qt6-base source did not unpack" >&2; exit 1; }

build=$cache/build-qtbase
start=$(date +%s)
cmake -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-qt.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_concurrent=ON -DFEATURE_testlib=OFF -DFEATURE_printsupport=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF >"$cache/configure.log" 2>&1 ||
    { tail -40 "$cache/configure.log" >&2; echo "windows-qt: configure failed ($cache/configure.log)" >&2; exit 1; }
configured=$(date +%s)
cmake --build "$build" -j "$jobs" >"$cache/build.log" 2>&1 ||
    { tail -40 "$cache/build.log" >&2; echo "windows-qt: build failed ($cache/build.log)" >&2; exit 1; }
cmake --install "$build" >"$cache/install.log" 2>&1
built=$(date +%s)
echo "windows-qt: configure $((configured - start)) s, build $((built - configured)) s on $jobs jobs," \
    "prefix $(du -sh "$prefix" | cut -f1)" | tee "$prefix/build-figures.txt"
touch "$prefix/.zelmora-complete"
echo "$prefix"
