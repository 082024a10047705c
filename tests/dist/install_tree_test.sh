#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop sees there: the programs
# run, the desktop entry, the AppStream entry and the MIME type pass their validators, the entries
# name each other consistently, the icon sizes are what their folders say, and a radio data file
# is recognised by name and, renamed, by its first bytes. An install into a live tree (no DESTDIR)
# brings the MIME and desktop databases up to date; a staged one leaves them to the package.
# Usage: install_tree_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
dest=$work/root
prefix=/usr
share=$dest$prefix/share
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$work/install.log"

app_id=org.zelmora.Zelmora
mime_type=application/x-zelmora-radio-data
expected=(
    bin/zelmora bin/zelmora-cli bin/zelmora-radio
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/mime/packages/zelmora.xml
    share/icons/hicolor/scalable/apps/zelmora.svg
    share/man/man1/zelmora.1.gz share/man/man1/zelmora-cli.1.gz share/man/man1/zelmora-radio.1.gz
    share/bash-completion/completions/zelmora-cli
    share/doc/zelmora/copyright share/doc/zelmora/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/zelmora.png")
done
for file in "${expected[@]}"; do
    [ -f "$dest$prefix/$file" ] || fail "not installed: $file"
done
for program in zelmora zelmora-cli zelmora-radio; do
    [ -x "$dest$prefix/bin/$program" ] || fail "not executable: bin/$program"
done
"$dest$prefix/bin/zelmora-cli" --version >"$work/version.txt" || fail "installed zelmora-cli --version"

# Each PNG is as large as its folder says (width and height from the PNG header).
for size in "${sizes[@]}"; do
    png=$share/icons/hicolor/${size}x${size}/apps/zelmora.png
    [ -f "$png" ] || continue
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
    height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "hicolor/${size}x${size}/apps/zelmora.png is ${width}x${height}"
done

desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
mime_xml=$share/mime/packages/zelmora.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" ||
    { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
xmllint --noout "$mime_xml" "$metainfo" || fail "xmllint"

# The entries name each other: the program, the icon, the MIME type, the desktop file.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = "zelmora %f" ] || fail "Exec is '$(key Exec)'"
[ -x "$dest$prefix/bin/$(key Exec | cut -d' ' -f1)" ] || fail "Exec names no installed program"
[ -f "$share/icons/hicolor/scalable/apps/$(key Icon).svg" ] || fail "Icon names no installed icon"
[ "$(key MimeType)" = "$mime_type;" ] || fail "MimeType is '$(key MimeType)'"
grep -q "<mime-type type=\"$mime_type\">" "$mime_xml" || fail "the MIME entry defines no $mime_type"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream entry launches no $app_id.desktop"

# A staged install leaves the databases alone: the package's triggers update them.
for cache in "$share/mime/mime.cache" "$share/applications/mimeinfo.cache"; do
    [ ! -e "$cache" ] || fail "the staged install made ${cache#"$dest"}"
done

# Into a live tree the databases are brought up to date at once, where the tools exist.
live=$work/live
cmake --install "$build" --prefix "$live" >"$work/install-live.log"
if command -v update-mime-database >/dev/null; then
    grep -qx "$mime_type" "$live/share/mime/types" 2>/dev/null ||
        fail "the MIME database of $live does not know $mime_type"
fi
if command -v update-desktop-database >/dev/null; then
    grep -q "^$mime_type=$app_id.desktop" "$live/share/applications/mimeinfo.cache" 2>/dev/null ||
        fail "the desktop database of $live does not open $mime_type in $app_id.desktop"
fi

# What a file manager would say about a radio data file, through the installed MIME entry.
update-mime-database "$share/mime"
"$dest$prefix/bin/zelmora-cli" new "$work/radio.rdf" >/dev/null
cp "$work/radio.rdf" "$work/renamed"
printf 'not a radio file' >"$work/other"
mkdir -p "$work/data-home"
content_type() {
    XDG_DATA_HOME=$work/data-home XDG_DATA_DIRS=$share:/usr/share \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for file in radio.rdf renamed; do
    found=$(content_type "$work/$file")
    [ "$found" = "$mime_type" ] || fail "$file is seen as '$found'"
done
[ "$(content_type "$work/other")" != "$mime_type" ] || fail "any file is taken for radio data"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "install tree OK"
