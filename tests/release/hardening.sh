#!/usr/bin/env bash
# A program is hardened as Debian's build flags harden it: relocations
# read-only after loading (RELRO) with every symbol bound at start (BIND_NOW),
# the stack protector, and, in the builds with FORTIFIED 1, the C library's
# checked functions.
# usage: hardening.sh READELF PROGRAM FORTIFIED
set -u
readelf=$1 program=$2 fortified=$3
failed=0
fail() { echo "FAIL: $(basename "$program"): $*"; failed=1; }

"$readelf" -lW "$program" | grep -q GNU_RELRO || fail "no RELRO segment"
"$readelf" -dW "$program" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "symbols are bound lazily"
symbols=$("$readelf" --dyn-syms -W "$program")
grep -q ' __stack_chk_fail' <<< "$symbols" || fail "no stack protector"
if [ "$fortified" = 1 ]; then
  grep -Eq ' __[a-z]+_chk@' <<< "$symbols" || fail "no checked functions of the C library"
fi
exit "$failed"
