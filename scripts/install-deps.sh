#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; does nothing when all are present.
#   --windows-core   instead the packages of make test-windows-core: the MinGW-w64 cross
#                    compiler, Wine and GoogleTest's sources (kept apart, so that make run
#                    does not bring Wine onto a user's machine)
#   --format         instead clang-format, for make check-format
#   --package        instead the package checker of make test-package (lintian), which
#                    neither building nor make run needs
#   --windows        the packages of make windows: the cross compiler, Ninja, Wine and the
#                    host Qt tools that cross-building Qt needs
#   --windows-gui    what make test-windows-gui adds: a virtual display, keys typed into it,
#                    pictures taken of it and Wine's own fonts
#   --a11y           instead the packages of make test-a11y: the Orca screen reader, the
#                    accessibility bus, a session bus and xdotool
set -euo pipefail

case "${1:-}" in
"")
    packages=(
        build-essential cmake ninja-build pkg-config
        qt6-base-dev qt6-serialport-dev libqt6svg6
        libgtest-dev libgmock-dev googletest libbenchmark-dev
        clang libclang-rt-14-dev
        xvfb xauth
        poppler-utils
        desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin
        groff-base dpkg-dev
    )
    ;;
--windows-core)
    packages=(cmake make g++-mingw-w64-x86-64-posix wine64 googletest)
    ;;
--format)
    packages=(clang-format)
    ;;
--package)
    packages=(lintian)
    ;;
--windows)
    packages=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 xvfb xauth qt6-base-dev
        qt6-base-dev-tools xz-utils zip)
    ;;
--windows-gui)
    packages=(xvfb xdotool x11-apps netpbm fonts-wine)
    ;;
--a11y)
    packages=(orca at-spi2-core dbus-daemon dbus-bin xdotool xvfb)
    ;;
*)
    echo "usage: $0 [--windows-core | --format | --package | --windows | --windows-gui | --a11y]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
