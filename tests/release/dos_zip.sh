#!/usr/bin/env bash
# Makes VEK2C.ZIP and checks it as a DOS user meets it: only upper-case 8.3
# names, a README.TXT and a LICENSE.TXT of CR LF lines under 80 columns in
# plain ASCII, the workbench page as WORKBNCH.HTM, and, under DOSBox, the
# unzipped VEK2C.COM converts the unzipped examples into the same sources as
# the POSIX program.
# usage: dos_zip.sh BUILD_DIR VEK2C_ZIP POSIX_VEK2C LICENSE WORKBENCH_PAGE
set -u
here=$(dirname "$(realpath "$0")")
. "$here/../support/dosbox.sh"
build=$1
zip=$2
vek2c=$(realpath "$3")
license=$4
page=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cmake --build "$build" --target dos-zip > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }

unzip -Z1 "$zip" > "$work/names"
component='[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?'
grep -Evx "($component/)*$component" "$work/names" | while IFS= read -r name; do
  echo "FAIL: not an 8.3 name: $name"
done | grep . && failed=1
for name in README.TXT LICENSE.TXT WORKBNCH.HTM VEK2C.COM EXAMPLES/ARROW.VEK; do
  grep -qx "$name" "$work/names" || fail "the zip lacks $name"
done

mkdir "$work/dos" "$work/posix"
unzip -q "$zip" -d "$work/dos"
for text in README.TXT LICENSE.TXT; do
  file=$work/dos/$text
  [ "$(grep -c $'\r$' "$file")" = "$(wc -l < "$file")" ] || fail "$text has lines without CR LF"
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$text does not end with CR LF"
  LC_ALL=C grep -q $'[^\t\r -~]' "$file" && fail "$text holds bytes other than plain ASCII"
  tr -d '\r' < "$file" | awk 'length($0) >= 80 { exit 1 }' || fail "$text has lines of 80 columns or more"
done
tr -d '\r' < "$work/dos/LICENSE.TXT" | cmp -s - "$license" || fail "LICENSE.TXT is not the licence"
cmp -s "$work/dos/WORKBNCH.HTM" "$page" || fail "WORKBNCH.HTM is not the workbench page"

cp "$work/dos/EXAMPLES/"*.VEK "$work/posix/"
(cd "$work/posix" && "$vek2c" '*' > /dev/null) || fail "the POSIX program failed"
printf 'VEK2C.COM EXAMPLES\\* > OUT.TXT\r\nIF ERRORLEVEL 1 ECHO FAIL> RC.TXT\r\n' > "$work/dos/RUN.BAT"
run_dosbox "$work" "$work/dos" RUN.BAT
[ -f "$work/dos/RC.TXT" ] || fail "VEK2C.COM did not run under DOSBox"
grep -q FAIL "$work/dos/RC.TXT" 2> /dev/null && fail "VEK2C.COM ended with an ERRORLEVEL: $(cat "$work/dos/OUT.TXT")"
for source in "$work/posix/"*.C; do
  cmp -s "$source" "$work/dos/EXAMPLES/$(basename "$source")" ||
    fail "EXAMPLES/$(basename "$source") differs from the POSIX program's"
done
exit "$failed"
