#!/usr/bin/env bash
# Makes the Debian package from the build and checks its name, its contents
# and its dependencies.
# usage: deb_package.sh BUILD_DIR VERSION PROGRAM...
set -u
build=$(realpath "$1")
version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/log" 2>&1 ||
  { cat "$work/log"; echo "FAIL: cpack"; exit 1; }
package=$work/vek2c_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { ls "$work"; echo "FAIL: no $(basename "$package")"; exit 1; }

dpkg-deb --contents "$package" | awk '{ print $6 }' | sed 's|^\./|/|' > "$work/contents"
expected=(/usr/share/doc/vek2c/README.md /usr/share/doc/vek2c/NEWS
          /usr/share/doc/vek2c/examples/ARROW.VEK /usr/lib/cmake/vek2c/vek2cConfig.cmake
          /usr/lib/cmake/vek2c/vek2cAddPointers.cmake)
for program in "$@"; do
  expected+=("/usr/bin/$program" "/usr/share/man/man1/$program.1")
done
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
grep -qi '\.c$' "$work/contents" && fail "the package holds generated sources"

depends=$(dpkg-deb --field "$package" Depends)
[[ $depends == *libc6* ]] || fail "Depends lacks libc6: $depends"
# vekart reads and writes PNG through libpng.
if [[ " $* " == *" vekart "* ]] && [[ $depends != *libpng* ]]; then
  fail "Depends lacks libpng: $depends"
fi
[ -n "$(dpkg-deb --field "$package" Description)" ] || fail "no description"
exit "$failed"
