#!/usr/bin/env bash
# make windows: Zelmora for 64-bit Windows, as a folder that runs where it is copied.
#   1. Qt for Windows from Debian's source, cross-built once into a cache (scripts/windows-qt.sh);
#   2. zelmora.exe and zelmora-cli.exe cross-built against it (in BUILD_DIR);
#   3. build-windows/Zelmora/: the programs, the Qt DLLs and plugins they load, the MinGW
#      runtime, qt.conf and a README; and build-windows/Zelmora-VERSION-windows-x64.zip of it.
#
#   scripts/windows-build.sh [BUILD_DIR]     (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-windows}
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# The native build's packages for the icon renderer below, and the cross build's own (zip,
# MinGW, Wine), also when Qt for Windows comes from the cache and windows-qt.sh installs nothing.
bash scripts/install-deps.sh
bash scripts/install-deps.sh --windows

start=$(date +%s)
qt_prefix=$(bash scripts/windows-qt.sh | tail -n 1)
qt_done=$(date +%s)

# The icon is rendered at build time by a program that must run here: a native build's.
host_dir=$build_dir/host-tools
cmake -S . -B "$host_dir" -G Ninja -DZELMORA_BUILD_TESTS=OFF -DZELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$host_dir" --target zelmora-render-icon -j "$jobs" >/dev/null

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir/program" -G Ninja "${launcher[@]}" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-qt.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DZELMORA_BUILD_TESTS=OFF -DZELMORA_BUILD_BENCH=OFF \
    -DZELMORA_ICON_RENDERER="$host_dir/tools/zelmora-render-icon"
cmake --build "$build_dir/program" -j "$jobs"
built=$(date +%s)

folder=$build_dir/Zelmora
rm -rf "$folder"
mkdir -p "$folder"
cmake --install "$build_dir/program" --prefix "$folder" >/dev/null

# What the programs load: the Qt libraries they link, the platform, style and print plugins,
# and the compiler's runtime.
for lib in Core Gui Widgets PrintSupport Network; do
    cp "$qt_prefix/bin/Qt6$lib.dll" "$folder/"
done
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    mkdir -p "$folder/plugins/$(dirname "$plugin")"
    cp "$qt_prefix/plugins/$plugin" "$folder/plugins/$plugin"
done
if [ -d "$qt_prefix/plugins/printsupport" ]; then
    mkdir -p "$folder/plugins/printsupport"
    cp "$qt_prefix"/plugins/printsupport/*.dll "$folder/plugins/printsupport/"
fi
runtime_dir() { dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")"; }
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
    cp "$(runtime_dir "$dll")/$dll" "$folder/"
done
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$folder/"
printf '[Paths]\nPlugins = plugins\n' >"$folder/qt.conf"
x86_64-w64-mingw32-strip "$folder"/*.exe "$folder"/*.dll "$folder"/plugins/*/*.dll
sed 's/$/\r/' dist/windows/README.txt >"$folder/README.txt"

version=$(sed -n 's/^project(Zelmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip_file=$build_dir/Zelmora-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$build_dir" && zip -qr "$(basename "$zip_file")" Zelmora)
done_at=$(date +%s)

echo "windows: Qt $((qt_done - start)) s (cached after the first run), programs $((built - qt_done)) s"
echo "windows: $folder, $(du -sh "$folder" | cut -f1); $zip_file, $(du -sh "$zip_file" | cut -f1)"
echo "windows: total $((done_at - start)) s"
