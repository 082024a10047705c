#!/usr/bin/env bash
# make test-windows-gui: the Windows folder of make windows, tried under Wine.
#   - zelmora-cli.exe check, list, show, dump, export and diff print, byte for byte, what the
#     Linux build prints for the same files, with the same exit codes;
#   - ten zelmora-cli.exe edits of one file at once keep every change (the file lock);
#   - zelmora-cli.exe read and write through COM5, which Wine maps to a pseudo-terminal of the
#     radio stand-in: the image arrives whole, and the times are printed;
#   - zelmora.exe on a virtual display opens a radio data file named on its command line, the
#     channel list, the edit dialog of an empty memory (where a receive frequency is typed) and
#     the help, each photographed into BUILD_DIR/screenshots, and saves the change, which the
#     Linux build's diff then finds in the file.
#
#   scripts/test-windows-gui.sh [NATIVE_BUILD_DIR] [WINDOWS_BUILD_DIR]   (build, build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
win_dir=${2:-build-windows}

bash scripts/install-deps.sh --windows-gui
bash scripts/windows-build.sh "$win_dir"
win_dir=$(cd "$win_dir" && pwd)
native=$(cd "$native" && pwd)
folder=$win_dir/Zelmora
cli=$native/cli/zelmora-cli
radio=$native/tools/zelmora-radio
for program in "$cli" "$radio"; do
    [ -x "$program" ] || { echo "test-windows-gui: $program is missing: make build first" >&2; exit 1; }
done

find_wine_program() {
    local name
    for name in "$@"; do
        if [ -x "/usr/lib/wine/$name" ]; then echo "/usr/lib/wine/$name"; return; fi
        if command -v "$name" >/dev/null; then command -v "$name"; return; fi
    done
    echo "test-windows-gui: none of $* found (package wine64)" >&2
    exit 1
}
wine=$(find_wine_program wine64 wine)
wineserver=$(find_wine_program wineserver64 wineserver)

work=$(mktemp -d "${TMPDIR:-/tmp}/zelmora-wingui-XXXXXX")
export WINEPREFIX=$work/prefix
xvfb_pid=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
# One virtual display for the whole run: Wine starts its desktop once, with the first program,
# and a desktop started without a display never shows a window.
exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do
    [ -s "$work/displayfd" ] && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$work/displayfd")
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 && "$wineserver" -w
# Wine's own fonts, among them Tahoma, the face of "MS Shell Dlg" that Qt's widgets use. Debian's
# Wine looks for them under a path it cannot resolve, so they go where a prefix keeps its fonts.
# Without them Qt's dialog font falls back to another family (here DejaVu Math TeX Gyre, whose
# glyph boxes are four lines tall): a line edit centres the box of its text and so draws the text
# above its own top, out of sight, while labels and lists still show theirs.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# The programs' own settings, apart from the user's: no port at start, no template.
export ZELMORA_PROFILE=$work/zelmora.ini
printf '[Zelmora]\r\nCom=0\r\nUseTemplate=0\r\n' >"$ZELMORA_PROFILE"
export WINEPATH=$folder

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# --- the files --------------------------------------------------------------------------------
cd "$work"
"$cli" new a.rdf >/dev/null
"$cli" edit a.rdf 1 --rx 146.52 --alpha CALL --comment 'calling, 5/8" whip' >/dev/null
"$cli" edit a.rdf 2 --rx 442.1 --offset plus --shift 5 --tone 100.0 --encode on >/dev/null
"$cli" edit a.rdf 3 --rx 147.3 --offset minus --dcs 023 --dcs-enable on --skip on >/dev/null
cp a.rdf b.rdf
"$cli" edit b.rdf 4 --rx 446.0 --alpha SIMP >/dev/null
"$cli" banks b.rdf --set 10,60 >/dev/null
head -c 7624 /dev/urandom >broken.rdf

# --- the command-line tool: the same bytes ----------------------------------------------------
compared=0
for args in "check a.rdf" "check broken.rdf" "check missing.rdf" "list a.rdf" "show a.rdf" \
    "show b.rdf banks" "dump a.rdf" "export a.rdf -" "diff a.rdf b.rdf" "diff a.rdf a.rdf" \
    "compare a.rdf b.rdf" "banks b.rdf" "--version" "list --help"; do
    # shellcheck disable=SC2086
    "$cli" $args >linux.out 2>linux.err && linux_rc=0 || linux_rc=$?
    # shellcheck disable=SC2086
    "$wine" "$folder/zelmora-cli.exe" $args >windows.out 2>windows.err && windows_rc=0 || windows_rc=$?
    compared=$((compared + 1))
    if [ "$linux_rc" != "$windows_rc" ]; then
        fail "zelmora-cli $args: exit $windows_rc under Wine, $linux_rc on Linux"
    elif ! cmp -s linux.out windows.out; then
        fail "zelmora-cli $args: standard output differs"
        diff linux.out windows.out | head -5
    elif ! cmp -s linux.err windows.err; then
        fail "zelmora-cli $args: standard error differs"
        diff linux.err windows.err | head -5
    fi
done
"$cli" export a.rdf linux.csv >/dev/null
"$wine" "$folder/zelmora-cli.exe" export a.rdf windows.csv >/dev/null
cmp -s linux.csv windows.csv || fail "zelmora-cli export to a file: the CSVs differ"
echo "zelmora-cli.exe under Wine: $compared commands compared with the Linux build"

# --- edits of one file at once: each waits for the file's lock, none is lost ------------------
cp a.rdf many.rdf
edit_pids=()
for channel in $(seq 4 13); do
    "$wine" "$folder/zelmora-cli.exe" edit many.rdf "$channel" --rx 146.52 \
        --comment "edit $channel" >"edit-$channel.log" 2>&1 &
    edit_pids[channel]=$!
done
for channel in $(seq 4 13); do
    wait "${edit_pids[channel]}" ||
        fail "zelmora-cli.exe edit of channel $channel at once with others: $(tail -n 1 "edit-$channel.log")"
done
"$cli" list many.rdf >many.list
for channel in $(seq 4 13); do
    grep -q " edit $channel *$" many.list ||
        fail "zelmora-cli.exe edits of one file at once: the edit of channel $channel was lost"
done
echo "zelmora-cli.exe under Wine: 10 edits of one file at once"

# --- the serial line: COM5 is a pseudo-terminal of the stand-in --------------------------------
start_radio() {
    rm -f radio.out
    "$radio" "$@" --timeout 60 >radio.out 2>&1 &
    radio_pid=$!
    for _ in $(seq 50); do
        [ -s radio.out ] && break
        sleep 0.1
    done
    ln -sfn "$(head -n 1 radio.out)" "$WINEPREFIX/dosdevices/com5"
}
elapsed() { echo "$(( ($(date +%s%N) - $1) / 1000000 ))"; }

start_radio send a.rdf
t=$(date +%s%N)
if "$wine" "$folder/zelmora-cli.exe" read --port COM5 read.rdf >read.log 2>&1; then
    echo "read through COM5 under Wine: $(elapsed "$t") ms"
    "$cli" compare read.rdf a.rdf >/dev/null || fail "read through COM5: the image differs from the one sent"
else
    fail "read through COM5: $(tail -n 3 read.log)"
fi
wait "$radio_pid" || true

start_radio receive received.rdf
t=$(date +%s%N)
if "$wine" "$folder/zelmora-cli.exe" write --port COM5 b.rdf >write.log 2>&1; then
    echo "write through COM5 under Wine: $(elapsed "$t") ms"
else
    fail "write through COM5: $(tail -n 3 write.log)"
fi
wait "$radio_pid" || true
if [ -f received.rdf ]; then
    "$cli" compare received.rdf b.rdf >/dev/null || fail "write through COM5: the radio holds another image"
else
    fail "write through COM5: the stand-in saved nothing ($(tail -n 1 radio.out))"
fi

# --- the program on a virtual display ---------------------------------------------------------
shots=$win_dir/screenshots
mkdir -p "$shots"

shot() {
    sleep 1.5
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shots/$1.png"
    echo "screenshot $shots/$1.png"
}
wait_window() { # title pattern
    for _ in $(seq 60); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.5
    done
    fail "no window titled like '$1' appeared"
    tail -n 5 "$work/zelmora.log"
    return 1
}
keys() { sleep 0.7; xdotool key --delay 150 "$@"; }
window_picture() { # title pattern
    xwd -silent -id "$(xdotool search --onlyvisible --name "$1" | head -n 1)" | xwdtopnm 2>/dev/null
}
winepath_of() { echo "Z:${1//\//\\}"; }

cp a.rdf gui.rdf
# Wine's own desktop window: it gives each window its frame and the keyboard focus, as Windows
# does, where a display without a window manager leaves the focus behind.
"$wine" explorer /desktop=Zelmora,1280x1024 "$(winepath_of "$folder/zelmora.exe")" gui.rdf \
    >"$work/zelmora.log" 2>&1 &
gui_pid=$!
if wait_window "Zelmora - GUI.RDF"; then
    shot windows-main
    keys alt+m v
    if wait_window "Memory Channels"; then
        shot windows-channel-list
        sleep 1
        keys Down Up Down Down Down Return # 1-04, which holds nothing, and its edit dialog
        if wait_window "Edit Memory 1-04"; then
            sleep 1
            window_picture "Edit Memory 1-04" >before-typing.pnm || true
            xdotool type --delay 150 147.39 # over the receive frequency, selected on opening
            shot windows-edit-dialog
            # What is typed must show: a line edit that draws its text out of sight (as with a
            # missing dialog font) changes no more of the picture than its blinking cursor, a
            # line of 11 pixels (33 bytes); the text typed changes some 250 bytes.
            window_picture "Edit Memory 1-04" >after-typing.pnm || true
            changed=$( (cmp -l before-typing.pnm after-typing.pnm || true) | wc -l)
            [ "$changed" -gt 100 ] ||
                fail "the edit dialog shows no typed text ($changed bytes of its picture changed)"
            keys Return # OK
        fi
        sleep 1
        keys shift+Tab shift+Tab shift+Tab space # back from the list past Help and Cancel to OK
    fi
    keys alt+h c
    wait_window "Help" && shot windows-help
    keys alt+F4
    keys alt+f s
    sleep 2
    keys alt+f x
    for _ in $(seq 20); do
        kill -0 "$gui_pid" 2>/dev/null || break
        sleep 0.5
    done
fi
"$wineserver" -k 2>/dev/null || true
"$cli" diff a.rdf gui.rdf >gui.diff 2>&1 || true
if grep -q "^1-04 receive frequency: 145.000 -> 147.390" gui.diff; then
    echo "zelmora.exe under Wine: the frequency typed was saved into gui.rdf ($(head -n 1 gui.diff))"
else
    fail "zelmora.exe under Wine: the change was not saved (diff: $(head -n 3 gui.diff))"
fi

if [ "$failures" -gt 0 ]; then
    echo "test-windows-gui: $failures failed"
    exit 1
fi
echo "test-windows-gui: all passed"
