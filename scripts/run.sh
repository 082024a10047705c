#!/usr/bin/env bash
# Starts the program; without a display, says how to run it anyway.
set -euo pipefail
build_dir=${1:-build}
gui="$build_dir/shell/zelmora"
cli="$build_dir/cli/zelmora-cli"
if [ ! -x "$gui" ]; then
    exec "$cli" --help
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$(uname)" = Linux ]; then
    cat >&2 <<MSG
No display found, so the Zelmora window cannot open here.
  - run it under a virtual display:   xvfb-run -a $gui
  - or use the command-line tool:     $cli --help
MSG
    exit 1
fi
exec "$gui" "${@:2}"
