#!/usr/bin/env bash
# Makes vek2c-VERSION-win64.zip with cpack and checks it as a Windows user
# meets it: one folder with both programs, a README.TXT and a LICENSE.TXT of
# CR LF lines under 80 columns in plain ASCII, the examples and the workbench
# page; and under Wine the unzipped vek2c.exe converts the unzipped examples
# into the sources and the report of the examples case, which VEK2C.COM writes.
# usage: zip.sh BUILD_DIR VERSION EMULATOR LICENSE EXAMPLES_CASE [WORKBENCH_PAGE]
set -u
build=$1
version=$2
emulator=$3
license=$4
examples_case=$5
page=${6:-}
here=$(dirname "$(realpath "$0")")
. "$here/../e2e/case_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

name=vek2c-$version-win64
cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }
zip=$work/out/$name.zip
[ -f "$zip" ] || { echo "FAIL: cpack made no $name.zip"; exit 1; }

unzip -Z1 "$zip" > "$work/names"
grep -v "^$name/" "$work/names" | while IFS= read -r entry; do
  echo "FAIL: outside the folder $name/: $entry"
done | grep . && failed=1
expected=(vek2c.exe vekart.exe README.TXT LICENSE.TXT examples/ARROW.VEK examples/ARROW.ART)
[ -n "$page" ] && expected+=(workbench.html)
for entry in "${expected[@]}"; do
  grep -qx "$name/$entry" "$work/names" || fail "the zip lacks $entry"
done

unzip -q "$zip" -d "$work"
folder=$work/$name
for text in README.TXT LICENSE.TXT; do
  file=$folder/$text
  [ "$(grep -c $'\r$' "$file")" = "$(wc -l < "$file")" ] || fail "$text has lines without CR LF"
  LC_ALL=C grep -q $'[^\t\r -~]' "$file" && fail "$text holds bytes other than plain ASCII"
  tr -d '\r' < "$file" | awk 'length($0) >= 80 { exit 1 }' || fail "$text has lines of 80 columns or more"
done
tr -d '\r' < "$folder/LICENSE.TXT" | cmp -s - "$license" || fail "LICENSE.TXT is not the licence"
[ -z "$page" ] || cmp -s "$folder/workbench.html" "$page" || fail "workbench.html is not the page"

# The examples, converted by the unzipped program where a user would.
(cd "$folder/examples" && "$emulator" ../vek2c.exe '*' > "$work/stdout")
status=$?
# The case knows the cursor files and their sources, not the art beside them.
rm -f "$folder"/examples/*.ART
: > "$folder/examples.made"
verify_case "$examples_case" "$folder/examples" "$work/stdout" "$status" || failed=1
exit "$failed"
