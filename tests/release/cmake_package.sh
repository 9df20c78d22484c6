#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what it holds: the
# licence, the workbench page when it is built, manual pages that name the
# installed files under that prefix, and programs stripped in a Release or
# MinSizeRel build. Then builds a small project against it, natively and
# cross-compiled for DOS: vek2c_add_pointers() converts the project's cursor
# files into its build tree, converts a cursor file again when it changes,
# never writes into the project's source tree, and always runs the installed
# vek2c, never one that PATH or the DOS tree offers. The project's
# CMakeLists.txt is the README's own example, its one cmake code block.
# usage: [VEK2C_WORKBENCH_PAGE=PAGE] cmake_package.sh BUILD_DIR C_COMPILER
#        TCXL_INCLUDE_DIR ARROW.VEK HAND.VEK LICENSE CONFIG README
set -eu
build=$(realpath "$1")
compiler=$(command -v "$2")
tcxl=$(realpath "$3")
license=$6
config=$7
readme=$8
page=${VEK2C_WORKBENCH_PAGE:-}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > /dev/null
prefix=$work/prefix
cmp -s "$license" "$prefix/share/doc/vek2c/LICENSE" || fail "the install lacks share/doc/vek2c/LICENSE"
if [ -n "$page" ]; then
  cmp -s "$page" "$prefix/share/vek2c/workbench.html" ||
    fail "the install lacks share/vek2c/workbench.html"
fi
roff_prefix=${prefix//-/\\-}
for program in vek2c vekart; do
  man_page=$prefix/share/man/man1/$program.1
  grep -qxF ".I $roff_prefix/share/doc/vek2c/examples/" "$man_page" ||
    fail "$program.1 does not name the installed examples"
  if [ -n "$page" ]; then
    grep -qxF ".I $roff_prefix/share/vek2c/workbench.html" "$man_page" ||
      fail "$program.1 does not name the installed workbench page"
  fi
  if [[ $config == Release || $config == MinSizeRel ]] && command -v readelf > /dev/null; then
    ! readelf -S "$prefix/bin/$program" | grep -q '\.symtab' || fail "$program is installed unstripped"
  fi
done
mkdir -p "$work/src/pointers" "$work/fake" "$work/root/bin"
cp -R "$here/consumer/." "$work/src/"
awk '/^```cmake$/ { inside = 1; next } /^```$/ { inside = 0 } inside' "$readme" > "$work/src/CMakeLists.txt"
grep -q vek2c_add_pointers "$work/src/CMakeLists.txt" || fail "the README holds no cmake example"
cp "$4" "$work/src/pointers/ARROW.VEK"
cp "$5" "$work/src/pointers/HAND.VEK"
for fake in "$work/fake/vek2c" "$work/root/bin/vek2c"; do
  printf '#!/bin/sh\necho "FAIL: %s ran" >&2\nexit 1\n' "$fake" > "$fake"
  chmod +x "$fake"
done
export PATH="$work/fake:$PATH"

# The source tree's files, sizes, times and checksums.
snapshot() {
  (cd "$work/src" && find . -printf '%y %p %s %T@\n' | LC_ALL=C sort &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum)
}
snapshot > "$work/before"

# What show_pointers prints for NAME and its cursor file: the hot spot, then the
# 32 mask words, each value taken as a 16-bit word.
expected_line() {
  local name=$1 values line word i
  mapfile -t values < <(tr -s ' \t\r\n' '\n' < "$2" | grep -v '^$' | head -34)
  line=$name
  for i in 32 33; do
    word=$((values[i] & 0xffff))
    line+=" $((word >= 0x8000 ? word - 0x10000 : word))"
  done
  for ((i = 0; i < 32; ++i)); do
    line+=" $(printf %x $((values[i] & 0xffff)))"
  done
  echo "$line"
}
expect_output() {
  { expected_line ARROW "$work/src/pointers/ARROW.VEK"
    expected_line HAND "$work/src/pointers/HAND.VEK"; } > "$work/expected"
  "$work/native/show_pointers" > "$work/actual"
  cmp -s "$work/expected" "$work/actual" || { diff "$work/expected" "$work/actual"; fail "$1"; }
}

configure=(-DCMAKE_PREFIX_PATH="$work/prefix" -DTCXL_INCLUDE_DIR="$tcxl"
           -DCMAKE_C_COMPILER="$compiler")
cmake -S "$work/src" -B "$work/native" "${configure[@]}" > "$work/log" 2>&1 ||
  { cat "$work/log"; fail "the project does not configure"; }
cmake --build "$work/native" > "$work/log" 2>&1 || { cat "$work/log"; fail "the project does not build"; }
expect_output "the pointers compiled in differ from their cursor files"
[ "$(find "$work/native" -name ARROW.C -o -name HAND.C | wc -l)" = 2 ] ||
  fail "the sources are not in the build tree"

cmake --build "$work/native" > "$work/log" 2>&1
! grep -q Converting "$work/log" || fail "an unchanged cursor file was converted again"

sleep 1  # a newer time than the source's, on any file system
sed -i '1s/.*/-1/' "$work/src/pointers/HAND.VEK"
snapshot > "$work/before"
cmake --build "$work/native" > "$work/log" 2>&1 || { cat "$work/log"; fail "the rebuild failed"; }
grep -q 'Converting HAND.VEK' "$work/log" || fail "the changed cursor file was not converted"
! grep -q 'Converting ARROW.VEK' "$work/log" || fail "the unchanged cursor file was converted"
expect_output "the changed pointer was not compiled in"

# Cross-compiled for DOS, with a toolchain that looks for programs only in
# the DOS tree, where a vek2c that fails waits.
VEK2C_DOS_ROOT=$work/root cmake -S "$work/src" -B "$work/dos" --toolchain "$here/dos_toolchain.cmake" \
  "${configure[@]}" -DCMAKE_MAKE_PROGRAM="$(command -v make)" -G "Unix Makefiles" > "$work/log" 2>&1 ||
  { cat "$work/log"; fail "the project does not configure for DOS"; }
cmake --build "$work/dos" > "$work/log" 2>&1 || { cat "$work/log"; fail "the DOS build failed"; }
for name in ARROW HAND; do
  cmp -s "$(find "$work/native" -name "$name.C")" "$(find "$work/dos" -name "$name.C")" ||
    fail "$name.C of the DOS build differs"
done

snapshot | cmp -s "$work/before" - || fail "the build wrote into the project's source tree"
echo "the installed package converted, reconverted and cross-built"
