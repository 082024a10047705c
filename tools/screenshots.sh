#!/usr/bin/env bash
# Saves PNGs of the program's windows into screenshots/ (the scenes of tools/screenshots, see
# `zelmora-screenshots --list`), under a virtual X display. The clone dialogs run on a
# pseudo-terminal that nobody answers: no serial device is opened. Texts that do not fit their
# controls are listed.
#
#   tools/screenshots.sh [BUILD_DIR] [OUTPUT_DIR] [SCENE...]
set -euo pipefail
build_dir=${1:-build}
out_dir=${2:-screenshots}
shift $(($# < 2 ? $# : 2))
tool="$build_dir/tools/screenshots/zelmora-screenshots"
if [ ! -x "$tool" ]; then
    echo "screenshots.sh: $tool not found; build first (make build)" >&2
    exit 1
fi
if ! command -v xvfb-run >/dev/null; then
    echo "screenshots.sh: xvfb-run is missing (Debian package xvfb)" >&2
    exit 1
fi
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)

# A profile of its own: no serial port, a template file named (so no template warning comes at
# start and the write dialog shows a name; the file need not exist), and the user's settings and
# configuration folders untouched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[Zelmora]\nCom=0\nUseTemplate=1\nTemplateFile=%s\nAllowAnyFrequency=0\n' \
    "$work/MYRADIO.RDF" >"$work/zelmora.ini"

HOME="$work" XDG_CONFIG_HOME="$work/config" ZELMORA_PROFILE="$work/zelmora.ini" \
    QT_QPA_PLATFORM=xcb timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$tool" "$out_dir" "$@"
ls "$out_dir"/*.png
