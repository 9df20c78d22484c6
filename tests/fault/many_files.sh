#!/usr/bin/env bash
# A directory of 10,000 cursor files among 1,000 other files: every cursor file
# is converted exactly once, each output is right, and nothing else is touched.
# usage: many_files.sh PROGRAM ARROW.VEK ARROW.C
set -eu
program=$(realpath "$1")
IFS= read -rd '' cursor < "$2" || true
IFS= read -rd '' expected < "$3" || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for i in $(seq -w 0 9999); do printf '%s' "$cursor" > "F$i.VEK"; done
for i in $(seq -w 0 999); do printf 'not a cursor\n' > "N$i.TXT"; done

status=0
"$program" '*' > stdout || status=$?
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; exit 1; }
lines=$(grep -ac $'^F[0-9]\\{4\\}\\.VEK => F[0-9]\\{4\\}\\.C completed\\.$' stdout)
names=$(grep -ao '^F[0-9]*\.VEK' stdout | sort -u | wc -l)
[ "$lines" = 10000 ] && [ "$names" = 10000 ] ||
  { echo "FAIL: $lines progress lines for $names files"; exit 1; }
[ "$(stat -c %s stdout)" = $((10000 * 33)) ] || { echo "FAIL: unexpected output"; exit 1; }

# Every output is the arrow's source under its own name.
actual_sum=$(sed -s 's/F[0-9]\{4\}/ARROW/g' F*.C | md5sum)
expected_sum=$(for ((i = 0; i < 10000; i++)); do printf '%s' "$expected"; done | md5sum)
[ "$actual_sum" = "$expected_sum" ] || { echo "FAIL: an output differs"; exit 1; }
[ "$(cat N*.TXT | sort -u)" = "not a cursor" ] || { echo "FAIL: other files changed"; exit 1; }
[ "$(ls | wc -l)" = 21001 ] || { echo "FAIL: unexpected files"; exit 1; }
echo "10000 cursor files converted"
