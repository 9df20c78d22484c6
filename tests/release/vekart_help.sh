#!/usr/bin/env bash
# vekart --help on POSIX: the usage, then where the workbench page is when the
# build makes it: its full path when it is there, found from the program as
# the build tree and an install lay them out, otherwise where those put it.
# --HELP, which the core answers, prints the same.
# usage: [VEK2C_WORKBENCH_PAGE=PAGE] vekart_help.sh BUILD_DIR VEKART
set -u
build=$1 program=$2
page=${VEK2C_WORKBENCH_PAGE:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cat > "$work/usage" <<'TEXT'
Usage: vekart show PATTERN
       vekart make FILE... [-o OUT.VEK] [--hot X,Y] [--crop] [--nearest]
                           [--var NAME] [--image N]
       vekart make --list FILE...
       vekart cur PATTERN
       vekart png PATTERN [--scale N]
       vekart --help | --version

show  prints each cursor file that PATTERN names (wildcards * and ?, the
      extension .VEK always) as text art.
make  makes NAME.VEK beside each FILE, or OUT.VEK from one, from text art,
      a PNG image, a Windows cursor or icon (.CUR, .ICO), or C source with a
      MouPtrT initialiser;
      --hot sets the hot spot, --crop keeps a 16 x 16 window of a larger
      shape, --nearest takes other colours as black or white, --var NAME
      reads NAME's initialiser of a C source. Of a cursor or icon, make
      reads its smallest 1-bit image, or without one its smallest;
      --image N reads image N (1 for the first), and --list prints the
      images and makes nothing.
cur   writes NAME.CUR, a Windows cursor, beside each file PATTERN names.
png   writes NAME.PNG beside each cursor file that PATTERN names, 16 x 16
      pixels times N (1 to 64, 1 unless given).

On POSIX shells, quote wildcards so that vekart matches them: vekart show '*'.
PNG images and --version are for POSIX hosts only.

Exit status: 0 when all went well; 1 when the arguments are wrong, nothing
matches, or a file could not be shown, made or written.
TEXT

# expect_help PROGRAM PAGE|missing: PROGRAM's help names PAGE, or says that
# the page was not found.
expect_help() {
  local run=$1 where=$2 option
  cp "$work/usage" "$work/expected"
  if [ -z "$page" ]; then
    :
  elif [ "$where" = missing ]; then
    printf '%s\n' "" \
      "The workbench page, to draw pointers in a web browser, was not found: the" \
      "build makes workbench.html beside vekart, and \`cmake --install\` puts it in" \
      "  PREFIX/share/vek2c/workbench.html" >> "$work/expected"
  else
    printf '\nThe workbench page, to draw pointers in a web browser:\n  %s\n' "$where" \
      >> "$work/expected"
  fi
  for option in --help --HELP; do
    "$run" "$option" > "$work/out" 2> "$work/err"
    status=$?
    [ "$status" = 0 ] || fail "$run $option: status $status"
    [ -s "$work/err" ] && fail "$run $option wrote to standard error"
    cmp -s "$work/expected" "$work/out" ||
      { fail "$run $option printed:"; diff "$work/expected" "$work/out"; }
  done
}

# In the build tree, the page is beside the program.
expect_help "$program" "$(realpath -m "${page:-none}")"

# Installed, the page is under the program's prefix; without it, where it goes.
cmake --install "$build" --prefix "$work/prefix" > /dev/null
prefix=$(realpath "$work/prefix")
expect_help "$prefix/bin/vekart" "$prefix/share/vek2c/workbench.html"
rm -f "$prefix/share/vek2c/workbench.html"
expect_help "$prefix/bin/vekart" missing
exit "$failed"
