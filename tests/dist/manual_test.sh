#!/usr/bin/env bash
# The manual pages and the bash completion against the built programs: every command that
# zelmora-cli --help lists has a section in zelmora-cli(1) naming each of its options, every
# option of zelmora-radio --help is in zelmora-radio(1), the pages format without warnings, and
# the completion offers the commands, a command's options and the values of an enumerated
# option.
# Usage: manual_test.sh ZELMORA_CLI SOURCE_DIR ZELMORA_RADIO
set -euo pipefail
cli=$1
source_dir=$2
radio=$3
man_page=$source_dir/dist/man/zelmora-cli.1
completion=$source_dir/dist/completion/zelmora-cli.bash
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

commands=$("$cli" --help | sed -n '/^Commands:/,$ s/^  \([a-z][a-z0-9-]*\) .*/\1/p')
[ -n "$commands" ] || fail "zelmora-cli --help lists no commands"

# The lines of the page from ".SS COMMAND" to the next section.
section() { awk -v name="$1" '$0 == ".SS " name { on = 1; next } /^\.S[SH]/ { on = 0 } on' "$man_page"; }
for command in $commands; do
    text=$(section "$command")
    if [ -z "$text" ]; then
        fail "dist/man/zelmora-cli.1 has no section '.SS $command'"
        continue
    fi
    for option in $("$cli" "$command" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
        # roff writes each hyphen of an option as \-
        escaped=${option//-/\\-}
        grep -qF -- "$escaped" <<<"$text" || fail "zelmora-cli.1, $command: $option is not described"
    done
done

radio_page=$source_dir/dist/man/zelmora-radio.1
for option in $("$radio" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$radio_page" || fail "zelmora-radio.1: $option is not described"
done
for mode in send receive; do
    grep -q "^\.BI\? $mode\b" "$radio_page" || fail "zelmora-radio.1 does not describe $mode"
done

for page in zelmora.1 zelmora-cli.1 zelmora-radio.1; do
    warnings=$(groff -man -ww -z "$source_dir/dist/man/$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

# The completion, as bash runs it: the program found on PATH under its installed name.
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")" "$bin/zelmora-cli"
complete_words() {
    PATH=$bin:$PATH bash -c '
        shopt -s extglob
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _zelmora_cli
        printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$@"
}
[ "$(complete_words zelmora-cli '')" = "$(sort <<<"$commands")" ] ||
    fail "completion of the command: $(complete_words zelmora-cli '' | tr '\n' ' ')"
# A command's options are the lines of its --help that begin with one, and --help: exactly
# those are offered (an option its prose names, as check names --accept-damaged, is not).
for command in $commands; do
    offered=$(complete_words zelmora-cli "$command" file.rdf --)
    declared=$({ "$cli" "$command" --help | sed -n 's/^  \(--[a-z][a-z0-9-]*\).*/\1/p'; echo --help; } | sort -u)
    [ "$offered" = "$declared" ] ||
        fail "completion of $command offers $(tr '\n' ' ' <<<"$offered")instead of $(tr '\n' ' ' <<<"$declared")"
done
[ "$(complete_words zelmora-cli edit file.rdf 1-05 --offset '' | tr '\n' ' ')" = "minus none plus tx " ] ||
    fail "completion of --offset's values"
[ "$(complete_words zelmora-cli me)" = "merge" ] || fail "completion of a started command name"
# After "--" every word is an operand: no option is offered there.
[ -z "$(complete_words zelmora-cli edit file.rdf -- --r)" ] || fail "completion offers options after --"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "manual pages and completion OK"
