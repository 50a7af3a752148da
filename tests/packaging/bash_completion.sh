#!/usr/bin/env bash
# What the bash completion offers after each command line, in a folder of files of each kind.
#   bash_completion.sh COMPLETION TRQ61CTL
set -uo pipefail
# In a Slovak locale, where trq61ctl's help is Slovak: the completion still reads its headings.
unset LC_ALL LC_MESSAGES
export LANG=sk_SK.UTF-8
completion=$1
PATH=$(cd "$(dirname "$2")" && pwd):$PATH
source /usr/share/bash-completion/bash_completion
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch site.cfg device.img events.log block.frames notes.txt record.pdf record.html
mkdir folder

# The sorted words offered for the line; its last word is the one being completed.
offered() {
  local line=$1
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _trq61ctl
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
check() {
  local got
  got=$(offered "$1")
  if [ "$got" != "$2" ]; then
    echo "FAIL: '$1' offers '$got', not '$2'" >&2
    failures=$((failures + 1))
  fi
}

check 'trq61ctl ' 'decode diff encode get normalize ports read report set status write'
check 'trq61ctl re' 'read report'
check 'trq61ctl --v' '--version'
check 'trq61ctl read --p' '--password-file --port'
check 'trq61ctl write ' 'folder site.cfg'
check 'trq61ctl write site.cfg ' ''
check 'trq61ctl normalize site.cfg ' 'folder site.cfg'
check 'trq61ctl encode site.cfg ' 'block.frames folder'
check 'trq61ctl decode ' 'device.img folder'
check 'trq61ctl decode device.img ' 'folder site.cfg'
check 'trq61ctl decode --log events.log ' 'device.img folder'
check 'trq61ctl read -o ' 'folder site.cfg'
check 'trq61ctl read --log ' 'events.log folder'
check 'trq61ctl read --image ' 'device.img folder'
check 'trq61ctl read --password-file ' 'block.frames device.img events.log folder notes.txt record.html record.pdf site.cfg'
check 'trq61ctl read --wait ' ''
check 'trq61ctl read --lang ' 'cs en sk'
check 'trq61ctl set --lang c' 'cs'
check 'trq61ctl status --port ./f' './folder'
check 'trq61ctl diff site.cfg ' 'block.frames device device.img events.log folder notes.txt record.html record.pdf site.cfg'
check 'trq61ctl diff ' 'block.frames device device.img events.log folder notes.txt record.html record.pdf site.cfg'
check 'trq61ctl report d' 'device device.img'
check 'trq61ctl report site.cfg ' 'folder record.html record.pdf'
check 'trq61ctl get PN12' 'PN12 PN120 PN121 PN122 PN123 PN124 PN125 PN126 PN127 PN128'
check 'trq61ctl get --serial A1 PN1 CSpin' 'CSpinEditAutoDay CSpinEditAutoHour'
check 'trq61ctl set Time_O' 'Time_O_1= Time_O_2='
check 'trq61ctl set PN7=+421 CSpinEditAutoH' 'CSpinEditAutoHour='
check 'trq61ctl set Edit' ''
check 'trq61ctl set PN7=' ''
check 'trq61ctl write --only ' 'folder site.cfg'
exit $((failures > 0))
