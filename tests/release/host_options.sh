#!/usr/bin/env bash
# The POSIX options of a program: --version prints NAME VERSION and the
# licence, --help a usage
# of lines under 80 columns that begins with "Usage: NAME", both with status 0
# and nothing on standard error; an answer that cannot be written fails. With
# EMULATOR, the Windows program under it, whose lines end with CR LF.
# usage: host_options.sh PROGRAM NAME VERSION [EMULATOR]
set -u
program=$1 name=$2 version=$3
run=("$program")
eol=
if [ -n "${4:-}" ]; then
  run=("$4" "$program")
  eol=$'\r'
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"${run[@]}" --version > "$work/out" 2> "$work/err"
status=$?
[ "$status" = 0 ] || fail "--version: status $status"
printf '%s %s%s\nLicense: MIT%s\n' "$name" "$version" "$eol" "$eol" | cmp -s - "$work/out" ||
  fail "--version printed: $(cat "$work/out")"
[ -s "$work/err" ] && fail "--version wrote to standard error"

"${run[@]}" --help > "$work/out" 2> "$work/err"
status=$?
[ "$status" = 0 ] || fail "--help: status $status"
head -1 "$work/out" | grep -q "^Usage: $name " || fail "--help begins: $(head -1 "$work/out")"
[ "$(grep -c "$eol\$" "$work/out")" = "$(wc -l < "$work/out")" ] || fail "--help has other line ends"
tr -d '\r' < "$work/out" | awk 'length($0) >= 80 { exit 1 }' || fail "--help has lines of 80 columns or more"
[ -s "$work/err" ] && fail "--help wrote to standard error"
[ -n "$eol" ] && grep -q POSIX "$work/out" && fail "the Windows --help speaks of POSIX: $(grep POSIX "$work/out")"

for option in --help --version; do
  "${run[@]}" "$option" > /dev/full 2> "$work/err"
  status=$?
  [ "$status" = 1 ] || fail "$option to a full disk: status $status"
  [ -s "$work/err" ] || fail "$option to a full disk: no message"
done
exit "$failed"
