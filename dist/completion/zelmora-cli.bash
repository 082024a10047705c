# bash completion for zelmora-cli. The commands and their options come from the installed
# program's own --help texts, so the completion knows every command the program knows.

_zelmora_cli_commands() {
    "$1" --help 2>/dev/null | sed -n '/^Commands:/,$ s/^  \([a-z][a-z0-9-]*\) .*/\1/p'
}

# The options a command declares, from the lines of its --help that begin with one (an option
# named in the prose, as check names write's --accept-damaged, is not the command's).
_zelmora_cli_options() {
    "$1" "$2" --help 2>/dev/null | sed -n 's/^  \(--[a-z][a-z0-9-]*\).*/\1/p' | sort -u
    echo --help
}

_zelmora_cli() {
    local cur prev program command i
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    program=${COMP_WORDS[0]}
    COMPREPLY=()

    command=
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} != -* ]]; then
            command=${COMP_WORDS[i]}
            break
        fi
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W '--help --version' -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "$(_zelmora_cli_commands "$program")" -- "$cur")
        fi
        return
    fi

    # After "--" every word is an operand: files only.
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
        fi
    done

    case $prev in
    --port)
        mapfile -t COMPREPLY < <(compgen -G "${cur:-/dev/tty}*" | grep -E '/dev/(tty(S|USB|ACM)|pts/)|^[^/]')
        return
        ;;
    --pdf)
        mapfile -t COMPREPLY < <(compgen -f -X '!*.pdf' -- "$cur"; compgen -d -S / -- "$cur")
        return
        ;;
    --output)
        case $command in
        dump | list | show | diff) # a listing: any file, or - for standard output
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            ;;
        *)
            mapfile -t COMPREPLY < <(compgen -f -X '!*.rdf' -- "$cur"; compgen -d -S / -- "$cur")
            ;;
        esac
        return
        ;;
    --template)
        mapfile -t COMPREPLY < <(compgen -f -X '!*.rdf' -- "$cur"; compgen -d -S / -- "$cur")
        return
        ;;
    --set | --start | --key | --wait | --copies | --shift | --rx | --tx | --tone | --dcs | \
        --page-code | --alpha | --step | --comment)
        return # a value of the user's own
        ;;
    --offset)
        mapfile -t COMPREPLY < <(compgen -W 'none minus plus tx' -- "$cur")
        return
        ;;
    --paging)
        mapfile -t COMPREPLY < <(compgen -W 'none trigger-page page code-squelch' -- "$cur")
        return
        ;;
    --power)
        mapfile -t COMPREPLY < <(compgen -W 'high low1 low2 low3' -- "$cur")
        return
        ;;
    --encode | --decode | --dcs-enable | --alpha-enable | --skip | --mask | --am | --priority | \
        --baud9600)
        mapfile -t COMPREPLY < <(compgen -W 'on off' -- "$cur")
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_zelmora_cli_options "$program" "$command")" -- "$cur")
        return
    fi
    # Radio data files, CSV files for export and import, and folders to get to them.
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -X '!*.@(rdf|RDF|csv|CSV)' -- "$cur"; compgen -d -- "$cur")
}

complete -F _zelmora_cli zelmora-cli
