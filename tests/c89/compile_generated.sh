#!/usr/bin/env bash
# Converts cursor files with the built program and compiles each generated
# source as strict C89 against a stand-in header: not one warning is allowed.
# usage: compile_generated.sh PROGRAM C_COMPILER CURSOR_FILE...
set -eu
program=$(realpath "$1")
compiler=$2
shift 2
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for cursor in "$@"; do
  cp "$cursor" "$work/"
done
(cd "$work" && "$program" '*' > /dev/null)
for source in "$work"/*.C; do
  "$compiler" -std=c89 -pedantic -Werror -Wall -Wextra -I "$here" -x c -c "$source" -o "$work/out.o"
  echo "compiled $(basename "$source")"
done
