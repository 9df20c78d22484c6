#!/usr/bin/env bash
# The report is not the job: over 5,000 cursor files, a report piped into
# `head -3`, and standard output closed, with standard error and input closed
# as well. Every match is still converted, into its own .C only; the status
# is 1; standard error, while it is open, holds exactly one line that names
# the failure.
# usage: report_channel.sh PROGRAM ARROW.VEK ARROW.C
set -u
program=$(realpath "$1")
count=5000
# tmpfs where there is one: the test is about the report, not the disk.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
IFS= read -rd '' cursor < "$2"
mkdir "$work/tree"
for ((i = 0; i < count; i++)); do
  printf -v name 'F%04d' "$i"
  printf '%s' "$cursor" > "$work/tree/$name.VEK"
done
expected_sum=$(for ((i = 0; i < count; i++)); do cat "$3"; done | md5sum)

failed=0
fail() {
  echo "FAIL ($1): $2"
  failed=1
}

# verify LABEL STATUS ERRORS: the run's status and standard error, and every
# .C the arrow's source under its own name.
verify() {
  local label=$1 status=$2 errors=$3
  [ "$status" = 1 ] || fail "$label" "exit status $status"
  cmp -s "$work/errors" <(printf '%s' "$errors") ||
    fail "$label" "standard error: $(head -c 300 "$work/errors")"
  local sum
  sum=$(cd "$work/tree" && sed -s 's/F[0-9]\{4\}/ARROW/g' F*.C | md5sum)
  [ "$sum" = "$expected_sum" ] || fail "$label" "an output differs"
  [ "$(ls -A "$work/tree" | wc -l)" = $((2 * count)) ] || fail "$label" "unexpected files"
  rm -f "$work/tree/"*.C "$work/errors"
  echo "$label: done"
}

(cd "$work/tree" && exec "$program" '*' 2> "$work/errors") | head -3 > "$work/head"
status=${PIPESTATUS[0]}
[ "$(wc -l < "$work/head")" = 3 ] || fail "pipe" "head read $(wc -l < "$work/head") lines"
verify "a pipe closed by its reader" "$status" $'vek2c: the report could not be written: Broken pipe\n'

(cd "$work/tree" && exec "$program" '*' 2> "$work/errors" >&-)
verify "standard output closed" $? $'vek2c: the report could not be written: Bad file descriptor\n'

(cd "$work/tree" && exec "$program" '*' >&- 2>&- <&-)
status=$?
: > "$work/errors"
verify "all three closed" "$status" ""
exit "$failed"
