#!/usr/bin/env bash
# Checks the Debian package that `make package` made in BUILD_DIR: the files it holds, nothing
# else, dependencies worked out from the binaries, and lintian's verdict (no error, no warning). In CI (CI=true), where it runs as root, it
# also installs the package with apt, runs the installed zelmora-cli and removes the package.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(ls "$build"/zelmora_"${version}"_*.deb)
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
expected=(
    usr/bin/zelmora usr/bin/zelmora-cli usr/bin/zelmora-radio
    usr/share/applications/org.zelmora.Zelmora.desktop
    usr/share/metainfo/org.zelmora.Zelmora.metainfo.xml
    usr/share/mime/packages/zelmora.xml
    usr/share/icons/hicolor/scalable/apps/zelmora.svg
    usr/share/man/man1/zelmora.1.gz usr/share/man/man1/zelmora-cli.1.gz
    usr/share/man/man1/zelmora-radio.1.gz
    usr/share/bash-completion/completions/zelmora-cli
    usr/share/doc/zelmora/copyright usr/share/doc/zelmora/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/zelmora.png")
done
for file in "${expected[@]}"; do
    grep -qx "$file" <<<"$files" || fail "$deb lacks $file"
done
unexpected=$(comm -23 <(echo "$files") <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "$deb holds files it should not: $unexpected"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6serialport6 libqt6printsupport6 libstdc++6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

if command -v lintian >/dev/null; then
    # Errors and warnings fail; information tags are shown but pass. Root is told apart as CI
    # runs it so.
    report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges') || true
    [ -z "$report" ] || echo "$report"
    if grep -qE '^[EW]: ' <<<"$report"; then
        fail "lintian: $(grep -cE '^[EW]: ' <<<"$report") error(s) or warning(s)"
    fi
else
    fail "lintian is not installed (scripts/install-deps.sh --package installs it)"
fi

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq "$(realpath "$deb")" >/dev/null
    /usr/bin/zelmora-cli --version | grep -qx "zelmora-cli $version" ||
        fail "the installed zelmora-cli --version"
    apt-get remove -y -qq zelmora >/dev/null
    for file in "${expected[@]}"; do
        [ ! -e "/$file" ] || fail "/$file is left after the removal"
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "package $deb OK"
