#!/usr/bin/env bash
# Each example cursor file, written as PNG images at scales 1 and 8, is made
# back into the same cursor file byte for byte. With EMULATOR, vekart is the
# Windows program, run under it.
# usage: png_round_trip.sh VEKART EXAMPLES_DIR [EMULATOR]
set -u
vekart=$(realpath "$1")
examples=$(realpath "$2")
run=("$vekart")
[ -n "${3:-}" ] && run=("$3" "$vekart")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for scale in 1 8; do
  mkdir "$work/$scale"
  cp "$examples"/*.VEK "$work/$scale/"
  cd "$work/$scale" || exit 1
  "${run[@]}" png '*' --scale "$scale" || { echo "FAIL: png at scale $scale"; failed=1; }
  for original in *.VEK; do
    name=${original%.VEK}
    side=$(od -An -tu1 -j16 -N8 "$name.PNG" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
    if [ "$side" != "$((16 * scale)) $((16 * scale))" ]; then
      echo "FAIL: $name.PNG at scale $scale is $side pixels"
      failed=1
    fi
    if ! "${run[@]}" make "$name.PNG" -o BACK.VEK || ! cmp -s BACK.VEK "$original"; then
      echo "FAIL: $name.PNG at scale $scale does not make $original"
      failed=1
    fi
  done
done
exit "$failed"
