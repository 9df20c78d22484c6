#!/usr/bin/env bash
# vekart make on hostile PNG images: each is refused with its message at once,
# in a run held to 256 MiB of address space, and the valid image given with it
# is still made (status 1). Valid images in every layout make the same cursor
# file, and a run whose memory runs out says so. With EMULATOR, vekart is the
# Windows program, run under it (Wine) without the address-space limit, which
# Wine's own reservations exceed, and without the memory fault (FAILING_MALLOC
# is then -); its lines end with CR LF.
# usage: png_limits.sh VEKART FAILING_MALLOC EXAMPLES_DIR SANITIZED [EMULATOR]
set -u
vekart=$(realpath "$1")
failing_malloc=$2
examples=$(realpath "$3")
sanitized=$4
emulator=(${5:+"$5"})
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/png_fixtures.py" "$work" || exit 1

# AddressSanitizer reserves far more address space than the limit allows, and
# takes malloc for its own.
limit=262144
[ "$sanitized" = 1 ] || [ ${#emulator[@]} != 0 ] && limit=unlimited

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# run DIR SETTING... -- ARG...: vekart ARGs in DIR with the environment
# SETTINGs, its standard error in DIR/stderr; returns its status. The timeout
# only ends a run that hangs.
run() {
  local dir=$1 settings=()
  shift
  while [ "$1" != -- ]; do
    settings+=("$1")
    shift
  done
  shift
  (cd "$dir" && ulimit -v "$limit" &&
    exec env "${settings[@]}" timeout 60 "${emulator[@]}" "$vekart" "$@") 2> "$dir/stderr.raw"
  local status=$?
  tr -d '\r' < "$dir/stderr.raw" > "$dir/stderr"
  return "$status"
}

# expect NAME STATUS MESSAGE: the run in $work/NAME ended with status 1 and
# MESSAGE alone.
expect() {
  local name=$1 status=$2 message=$3
  [ "$status" = 1 ] || fail "$name: status $status, not 1"
  [ "$(cat "$work/$name/stderr")" = "$message" ] || fail "$name: $(cat "$work/$name/stderr")"
}

valid=$work/valid
images=("$valid"/*.PNG)
run "$valid" -- make "${images[@]##*/}"
status=$?
if [ "$status" != 0 ] || [ -s "$valid/stderr" ]; then
  fail "valid images: status $status: $(cat "$valid/stderr")"
fi
for image in "${images[@]}"; do
  cmp -s "${image%.PNG}.VEK" "$valid/PLAIN.VEK" || fail "$(basename "$image") does not make PLAIN.VEK"
done

while IFS='|' read -r name message; do
  mkdir "$work/$name"
  mv "$work/hostile/$name.PNG" "$work/$name/"
  cp "$valid/PLAIN.PNG" "$work/$name/GOOD.PNG"
  run "$work/$name" -- make "$name.PNG" GOOD.PNG
  expect "$name" $? "$name.PNG: $message."
  [ ! -e "$work/$name/$name.VEK" ] || fail "$name: $name.VEK made"
  cmp -s "$work/$name/GOOD.VEK" "$valid/PLAIN.VEK" || fail "$name: GOOD.VEK not made"
done << 'CASES'
TEXT|the PNG image's tEXt chunk is larger than 65536 bytes, too large for a pointer; save the image without it
ZTEXT|the PNG image's zTXt chunk is larger than 65536 bytes, too large for a pointer; save the image without it
ITEXT|the PNG image's iTXt chunk is larger than 65536 bytes, too large for a pointer; save the image without it
SPARSE|the file is larger than 16777216 bytes, too large for a pointer
BOMB|the PNG image holds more image data than its 16 x 16 pixels take; save the image anew
BOMB7|the PNG image holds more image data than its 16 x 16 pixels take; save the image anew
HUGE|the image is 2147483647 x 2147483647 pixels; a pointer's image is at most 1024 x 1024
CASES

# libpng's inflate window is the first allocation to fail; text art needs none.
if [ "$sanitized" != 1 ] && [ ${#emulator[@]} = 0 ]; then
  mkdir "$work/memory"
  cp "$valid/PLAIN.PNG" "$examples/ARROW.ART" "$work/memory/"
  run "$work/memory" "LD_PRELOAD=$(realpath "$failing_malloc")" VEK2C_FAIL_MALLOC_FROM=16384 -- \
    make PLAIN.PNG ARROW.ART
  expect memory $? "PLAIN.PNG: there is not enough memory to read the PNG image."
  cmp -s "$work/memory/ARROW.VEK" "$examples/ARROW.VEK" || fail "memory: ARROW.VEK not made"
fi
exit "$failed"
