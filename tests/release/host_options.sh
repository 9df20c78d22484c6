#!/usr/bin/env bash
# The POSIX options of a program: --version prints NAME VERSION and the
# licence, --help a usage
# of lines under 80 columns that begins with "Usage: NAME", both with status 0
# and nothing on standard error; an answer that cannot be written fails.
# usage: host_options.sh PROGRAM NAME VERSION
set -u
program=$1 name=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$program" --version > "$work/out" 2> "$work/err"
status=$?
[ "$status" = 0 ] || fail "--version: status $status"
printf '%s %s\nLicense: MIT\n' "$name" "$version" | cmp -s - "$work/out" ||
  fail "--version printed: $(cat "$work/out")"
[ -s "$work/err" ] && fail "--version wrote to standard error"

"$program" --help > "$work/out" 2> "$work/err"
status=$?
[ "$status" = 0 ] || fail "--help: status $status"
head -1 "$work/out" | grep -q "^Usage: $name " || fail "--help begins: $(head -1 "$work/out")"
awk 'length($0) >= 80 { exit 1 }' "$work/out" || fail "--help has lines of 80 columns or more"
[ -s "$work/err" ] && fail "--help wrote to standard error"

for option in --help --version; do
  "$program" "$option" > /dev/full 2> "$work/err"
  status=$?
  [ "$status" = 1 ] || fail "$option to a full disk: status $status"
  [ -s "$work/err" ] || fail "$option to a full disk: no message"
done
exit "$failed"
