# What the zsh completion asks of zsh's completion system for each command line: the
# completion functions are stand-ins that print what they are given.
#   zsh -f zsh_completion.zsh COMPLETION TRQ61CTL
completion=$1
# In a Slovak locale, where trq61ctl's help is Slovak: the completion still reads its headings.
unset LC_ALL LC_MESSAGES
export LANG=sk_SK.UTF-8
path=(${2:h} $path)

_arguments() { print -rl -- "$@" }
_describe() { print -rl -- ${(P)argv[-1]} }

# The lines printed for the words, the last of them being completed.
offered() {
  local -a words=("$@")
  local CURRENT=$#words PREFIX=$words[-1]
  source $completion
}

failures=0
# Passes when the output for the words holds the line.
check() {
  local line=$1
  shift
  if ! offered "$@" | grep -qxF -- "$line"; then
    print -r -- "FAIL: '$*' lacks '$line'; it gives:" >&2
    offered "$@" >&2
    (( failures++ ))
  fi
}

check 'read:Read the configuration and the event log from the device.' trq61ctl ''
check 'ports:List the serial ports and mark the TRQ61-7N (exit 3 when none).' trq61ctl p
check '(-V --version)--version[Show the version.]' trq61ctl --
check '(--port)--port[Device node of the bridge (else TRQ61_PORT, else the port whose USB description is TRQ61-7N).]:path:_trq61ctl_ports' trq61ctl read --
check "(-o --output)-o[Write the configuration file to <file>.]:file:_files -g '*.cfg(-.)'" trq61ctl read -o ''
check "(--log)--log[Also write the event log to <file>.]:file:_files -g '*.log(-.)'" trq61ctl decode ''
check "(--image)--image[Also write the memory image to <file>.]:file:_files -g '*.img(-.)'" trq61ctl read ''
check "(--password-file)--password-file[Read the access password from the first line of <file> (else it is asked for on the terminal).]:file:_files" trq61ctl read ''
check "1:IN.cfg:_files -g '*.cfg(-.)'" trq61ctl write ''
check "2:OUT.frames:_files -g '*.frames(-.)'" trq61ctl encode x.cfg ''
check "1:IMAGE:_files -g '*.img(-.)'" trq61ctl decode ''
check "1:A:_alternative 'files:file:_files' 'device:device:(device)'" trq61ctl diff ''
check "2:B:_alternative 'files:file:_files' 'device:device:(device)'" trq61ctl diff a.cfg ''
check "1:SOURCE:_alternative 'files:file:_files' 'device:device:(device)'" trq61ctl report ''
check "2:OUT:_files -g '*.(pdf|html)(-.)'" trq61ctl report a.cfg ''
check "*:NAME:_trq61ctl_setting_names" trq61ctl get ''
check "*:NAME=VALUE:_trq61ctl_setting_names" trq61ctl set PN7=1 ''
check '(-q --quiet)-q[Tell errors only: no progress.]' trq61ctl read ''
check "(--lang)--lang[Language of the messages, of the report words a write sends and of the event texts of a log: sk (Slovak), cs (Czech) or en (English). Default: the locale's (LC_ALL, LC_MESSAGES, LANG); in any other locale the messages stay as they always were, the words and texts Slovak.]:sk|cs|en:(sk cs en)" trq61ctl read ''
exit $(( failures > 0 ))
