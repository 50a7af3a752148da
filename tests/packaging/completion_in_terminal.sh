#!/usr/bin/env bash
# The completions as a user meets them: an interactive bash and zsh on a terminal (tmux), each
# with its completion system loaded as a login would, and Tab pressed after a command line.
#   completion_in_terminal.sh COMPLETIONS_DIR TRQ61CTL
set -uo pipefail
completions=$(cd "$1" && pwd)
program_dir=$(cd "$(dirname "$2")" && pwd)
work=$(mktemp -d)
terminal=(tmux -L "trq61-completion-$$" -f /dev/null)
trap '"${terminal[@]}" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
# In a Slovak locale, where trq61ctl's help is Slovak: the completions still read its headings.
locale=(env -u LC_ALL -u LC_MESSAGES LANG=sk_SK.UTF-8)

mkdir "$work/zsh"
cat >"$work/zsh/.zshrc" <<EOF
fpath=("$completions" \$fpath)
path=("$program_dir" \$path)
autoload -U compinit && compinit -u -d "$work/zsh/.zcompdump"
PS1='$ '
EOF
cat >"$work/bashrc" <<EOF
source /usr/share/bash-completion/bash_completion
source "$completions/trq61ctl.bash"
PATH="$program_dir:\$PATH"
PS1='$ '
EOF

failures=0
# Types the line, then each key a moment apart as a user would, into the shell of the window,
# and waits for the text on the screen (whose lines end without blanks).
check() {
  local window=$1 typed=$2 keys=$3 expected=$4
  "${terminal[@]}" send-keys -t "$window" C-u C-l
  sleep 0.2
  "${terminal[@]}" send-keys -t "$window" -l "$typed"
  for key in $keys; do
    sleep 0.3
    "${terminal[@]}" send-keys -t "$window" "$key"
  done
  local screen
  for _ in $(seq 50); do
    screen=$("${terminal[@]}" capture-pane -p -t "$window")
    [[ $screen == *"$expected"* ]] && return
    sleep 0.1
  done
  echo "FAIL: $window: '$typed' $keys does not show '$expected'; the screen:" >&2
  echo "$screen" >&2
  failures=$((failures + 1))
}

"${terminal[@]}" new-session -d -s completion -n bash -x 160 -y 40 \
  "${locale[*]} bash --noprofile --rcfile '$work/bashrc' -i"
"${terminal[@]}" new-window -t completion -n zsh "${locale[*]} ZDOTDIR='$work/zsh' zsh -i"
sleep 1

for window in bash zsh; do
  check "$window" 'trq61ctl rea' 'Tab' '$ trq61ctl read'
  check "$window" 'trq61ctl get PN12' 'Tab Tab' 'PN120  PN121'
  check "$window" 'trq61ctl get --serial A1 PN1 CSpinEditAuto' 'Tab Tab' 'CSpinEditAutoHour'
  check "$window" 'trq61ctl read --lang ' 'Tab Tab' 'cs  en  sk'
  check "$window" 'trq61ctl status --lang e' 'Tab' '$ trq61ctl status --lang en'
done
check bash 'trq61ctl set Time_O_' 'Tab Tab' 'Time_O_1=  Time_O_2='
check zsh 'trq61ctl set Time_O_' 'Tab Tab' 'Time_O_1  Time_O_2'
check zsh 'trq61ctl set PN7=1 Time_O_1' 'Tab' '$ trq61ctl set PN7=1 Time_O_1='
# The descriptions keep their colons.
check zsh 'trq61ctl read -' 'Tab' 'Tell errors only: no progress.'
exit $((failures > 0))
