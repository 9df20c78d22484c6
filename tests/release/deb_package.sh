#!/usr/bin/env bash
# Makes the Debian package from the build and checks its name, its contents
# and its dependencies: the programs stripped, the manual pages compressed, a
# copyright file that holds the licence, a changelog whose newest entry is the
# package's version, the workbench page when it is built, and, when lintian is
# installed, not one error or warning from it.
# usage: [VEK2C_WORKBENCH_PAGE=PAGE] deb_package.sh BUILD_DIR VERSION PROGRAM...
set -u
build=$(realpath "$1")
version=$2
shift 2
page=${VEK2C_WORKBENCH_PAGE:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/log" 2>&1 ||
  { cat "$work/log"; echo "FAIL: cpack"; exit 1; }
package=$work/vek2c_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { ls "$work"; echo "FAIL: no $(basename "$package")"; exit 1; }

dpkg-deb --contents "$package" | awk '{ print $6 }' | sed 's|^\./|/|' > "$work/contents"
doc=/usr/share/doc/vek2c
expected=("$doc/README.md" "$doc/NEWS" "$doc/copyright" "$doc/changelog.gz" "$doc/examples/ARROW.VEK"
          /usr/lib/cmake/vek2c/vek2cConfig.cmake /usr/lib/cmake/vek2c/vek2cAddPointers.cmake)
for program in "$@"; do
  expected+=("/usr/bin/$program" "/usr/share/man/man1/$program.1.gz")
done
[ -n "$page" ] && expected+=(/usr/share/vek2c/workbench.html)
for path in "${expected[@]}"; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
grep -qi '\.c$' "$work/contents" && fail "the package holds generated sources"
grep -q '/man/.*\.[0-9]$' "$work/contents" && fail "the package holds uncompressed manual pages"

mkdir "$work/root"
dpkg-deb --extract "$package" "$work/root"
for program in "$@"; do
  sections=$(readelf -SW "$work/root/usr/bin/$program")
  grep -Eq '\.(symtab|comment|debug_info) ' <<< "$sections" && fail "$program is not stripped"
  gzip -dc "$work/root/usr/share/man/man1/$program.1.gz" | grep -q "^\.TH ${program^^} 1 " ||
    fail "$program.1.gz is not its manual page"
done
grep -qxF 'License: Expat' "$work/root$doc/copyright" &&
  grep -qF ' Permission is hereby granted, free of charge' "$work/root$doc/copyright" ||
  fail "the copyright file does not hold the licence"
gzip -dc "$work/root$doc/changelog.gz" | head -1 | grep -qF "vek2c ($version) " ||
  fail "the changelog's newest entry is not $version: $(gzip -dc "$work/root$doc/changelog.gz" | head -1)"
if [ -n "$page" ]; then
  cmp -s "$page" "$work/root/usr/share/vek2c/workbench.html" || fail "workbench.html is not the page"
fi

depends=$(dpkg-deb --field "$package" Depends)
[[ $depends == *libc6* ]] || fail "Depends lacks libc6: $depends"
# vekart reads and writes PNG through libpng.
if [[ " $* " == *" vekart "* ]] && [[ $depends != *libpng* ]]; then
  fail "Depends lacks libpng: $depends"
fi
[ -n "$(dpkg-deb --field "$package" Description)" ] || fail "no description"

if command -v lintian > /dev/null; then
  lintian --fail-on error,warning "$package" > "$work/lintian" 2>&1 ||
    { cat "$work/lintian"; fail "lintian finds errors or warnings"; }
else
  echo "lintian not found: the package is not checked by it"
fi
exit "$failed"
