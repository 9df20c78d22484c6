#!/usr/bin/env bash
# A run that Ctrl-C ends leaves the INT 23h vector as it found it: DOS puts
# back the vector saved in the program segment prefix, so no later program
# jumps into the ended one's handler. Under DOSBox, VEKFAULT.COM prints the
# vector, then ends a conversion by Ctrl-C (with its handler installed), then
# prints the vector again.
# usage: break_vector.sh VEKFAULT.COM ARROW.VEK
set -u
here=$(dirname "$(realpath "$0")")
. "$here/../support/dosbox.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

mkdir -p "$work/dos"
cp "$1" "$work/dos/VEKFAULT.COM"
cp "$2" "$work/dos/ARROW.VEK"
printf '%s\r\n' 'VEKFAULT VECTOR > BEFORE.TXT' 'VEKFAULT BREAK 40 1 ARROW > OUT.TXT' \
  'IF ERRORLEVEL 1 ECHO FAIL> RC.TXT' 'VEKFAULT VECTOR > AFTER.TXT' > "$work/dos/RUN.BAT"
run_dosbox "$work" "$work/dos" RUN.BAT

grep -q FAIL "$work/dos/RC.TXT" 2> /dev/null || fail "the run was not ended by Ctrl-C"
left=$(find "$work/dos" -mindepth 1 ! -name VEKFAULT.COM ! -name ARROW.VEK ! -name RUN.BAT \
  ! -name BEFORE.TXT ! -name OUT.TXT ! -name RC.TXT ! -name AFTER.TXT -printf '%f ')
[ -z "$left" ] || fail "the run ended by Ctrl-C left $left"
before=$(tr -d '\r\n' < "$work/dos/BEFORE.TXT")
after=$(tr -d '\r\n' < "$work/dos/AFTER.TXT")
[[ $before =~ ^[0-9A-F]{4}:[0-9A-F]{4}$ ]] || fail "no vector printed: '$before'"
[ "$before" = "$after" ] || fail "INT 23h was $before before the run and $after after it"
echo "INT 23h: $before before and after a run ended by Ctrl-C"
