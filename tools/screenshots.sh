#!/usr/bin/env bash
# Saves PNGs of the main window, its menus, the About box, the port dialog, the read, write and
# write-completed dialogs and the help window into screenshots/, taken by the program itself
# (ZELMORA_SCREENSHOT) under a virtual X display. The clone dialogs run on a pseudo-terminal that
# nobody answers: no serial device is opened. Texts that do not fit their controls are listed.
#
#   tools/screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
set -euo pipefail
build_dir=${1:-build}
out_dir=${2:-screenshots}
gui="$build_dir/shell/zelmora"
if [ ! -x "$gui" ]; then
    echo "screenshots.sh: $gui not found; build the program first (make build)" >&2
    exit 1
fi
if ! command -v xvfb-run >/dev/null; then
    echo "screenshots.sh: xvfb-run is missing (Debian package xvfb)" >&2
    exit 1
fi
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)

# A profile of its own: no serial port, a template file named (so no template warning comes and
# the write dialog shows a name; the file need not exist), and the user's settings untouched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[Zelmora]\nCom=0\nUseTemplate=1\nTemplateFile=%s\nAllowAnyFrequency=0\n' \
    "$work/MYRADIO.RDF" >"$work/zelmora.ini"

ZELMORA_PROFILE="$work/zelmora.ini" ZELMORA_SCREENSHOT="$out_dir" QT_QPA_PLATFORM=xcb \
    timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" "$gui"
ls "$out_dir"/*.png
