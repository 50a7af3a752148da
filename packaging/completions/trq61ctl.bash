# bash completion for trq61ctl. The commands, their options and their arguments are read from
# trq61ctl's own --help, so that the completion follows the program; a file argument offers the
# files of the extension its placeholder names (IN.cfg, OUT.frames). The help is read in English,
# its headings as they are without a locale.

# The ports a TRQ61-7N may be on, with their stable names.
_trq61ctl_ports() {
    local port
    for port in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM*; do
        [[ -e $port ]] && printf '%s\n' "$port"
    done
}

# The option lines of a help text, as "NAMES VALUE": "-o,--output <file>", "--wait <seconds>".
_trq61ctl_options() {
    sed -nE 's/^  (-([^ ]| [^ ])*).*/\1/p' <<<"$1" | sed -E 's/, /,/g'
}

# Completes the value of an option: the kind of file it takes, a port, one of the values its
# placeholder lists (<sk|cs|en>), or nothing to offer.
_trq61ctl_value() {
    case $1 in
        --port) _filedir; COMPREPLY+=($(compgen -W "$(_trq61ctl_ports)" -- "$cur")) ;;
        -o | --output) _filedir cfg ;;
        --log) _filedir log ;;
        --image) _filedir img ;;
        *)
            if [[ $2 == '<file>' ]]; then
                _filedir
            elif [[ $2 == '<'*'|'*'>' ]]; then
                local choices=${2:1:-1}
                COMPREPLY=($(compgen -W "${choices//|/ }" -- "$cur"))
            fi
            ;;
    esac
}

# The names of the settings: the keys of the file that trq61ctl writes for a file of its type
# alone, where three settings have keys of their own.
_trq61ctl_setting_names() {
    printf '[GENERAL]\r\nType=TRQ61-7N\r\n' | "$1" normalize - - 2>/dev/null |
        sed -nE 's/\r$//; /^Type=/d; s/^PWD=.*/EditPassword/p; s/^DA=.*/CSpinEditAutoDay/p;
                 s/^HA=.*/CSpinEditAutoHour/p; s/^([A-Za-z0-9_]+)=.*/\1/p'
}

# Completes the Nth argument by its placeholder in the usage line.
_trq61ctl_argument() {
    case $1 in
        IMAGE) _filedir img ;;
        # A file, an image, or the word for the device itself.
        A | B | SOURCE) _filedir; COMPREPLY+=($(compgen -W device -- "$cur")) ;;
        OUT) _filedir 'pdf|html' ;;
        NAME...) COMPREPLY=($(compgen -W "$(_trq61ctl_setting_names "$2")" -- "$cur")) ;;
        NAME=VALUE...)
            # The value is the user's to type.
            [[ $cur == *=* ]] && return
            # set leaves the access password to write --only.
            COMPREPLY=($(compgen -S = -W "$(_trq61ctl_setting_names "$2" | grep -vx EditPassword)" -- "$cur"))
            compopt -o nospace
            ;;
        *.*) _filedir "${1##*.}" ;;
    esac
}

_trq61ctl() {
    local cur prev words cword
    _init_completion || return
    local program=${words[0]} command='' i
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -* ]] || { command=${words[i]}; break; }
    done
    if [[ -z $command ]]; then
        local help
        help=$(LC_ALL=C.UTF-8 "$program" --help 2>/dev/null) || return
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$(_trq61ctl_options "$help" | cut -d' ' -f1 | tr , ' ')" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\)  .*/\1/p' <<<"$help")" -- "$cur"))
        fi
        return
    fi

    local help options
    help=$(LC_ALL=C.UTF-8 "$program" "$command" --help 2>/dev/null) || return
    options=$(_trq61ctl_options "$help")
    # Options that take a value, as "|-o|--output|".
    local valued="|$(grep ' <' <<<"$options" | cut -d' ' -f1 | tr ',\n' '||')"
    local line
    while read -r line; do
        local names=${line%% *} value=${line#* }
        [[ $value == "$line" ]] && continue
        if [[ ",$names," == *",$prev,"* ]]; then
            _trq61ctl_value "$prev" "$value"
            return
        fi
    done <<<"$options"

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(cut -d' ' -f1 <<<"$options" | tr , ' ')" -- "$cur"))
        return
    fi
    # Which argument is being typed: the words after the command that are not options or their
    # values.
    local position=0
    for ((i = i + 1; i < cword; i++)); do
        if [[ ${words[i]} == -* ]]; then
            [[ $valued == *"|${words[i]}|"* ]] && ((i++))
        else
            ((position++))
        fi
    done
    local usage placeholders
    usage=$(sed -n 's/^Usage: .* \[options\] //p' <<<"$help" | head -n 1)
    read -ra placeholders <<<"$usage"
    # The last placeholder may repeat: "NAME...".
    local last=$((${#placeholders[@]} - 1))
    ((last >= 0 && position > last)) && [[ ${placeholders[last]} == *... ]] && position=$last
    [[ -n ${placeholders[position]:-} ]] && _trq61ctl_argument "${placeholders[position]}" "$program"
}
complete -F _trq61ctl trq61ctl
