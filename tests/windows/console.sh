#!/usr/bin/env bash
# On a console, vek2c writes through WriteConsoleW: a name in UTF-8 shows
# whole, also where the report's blocks of 512 bytes cut one of its
# characters in two. Wine gives a program a console when it runs on a
# terminal: script(1) lends it one, 1000 columns wide so that no line wraps;
# the cursor sequences of Wine's console are left out.
# usage: console.sh EMULATOR VEK2C.exe
set -u
emulator=$1
vek2c=$(realpath "$2")
command -v script > /dev/null || { echo "script(1) not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# x and 300 letters of two bytes each: a block ends inside one of them.
folder=x$(printf '\xc3\xbc%.0s' $(seq 300))
cd "$work" || exit 1
timeout 20 script -qec "stty cols 1000; '$emulator' '$vek2c' '$folder\\NONE'" /dev/null \
  < /dev/null > raw
sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' raw | tr -d '\r' > shown
printf '\n\nCannot access %s\\NONE.VEK\n\n' "$folder" > expected
cmp -s expected shown && exit 0
echo "FAIL: the console showed:"
cat -A shown | cut -c 1-200
exit 1
