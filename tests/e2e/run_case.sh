#!/usr/bin/env bash
# Runs one end-to-end case with the POSIX program in a fresh temporary folder.
# usage: run_case.sh PROGRAM CASE_DIR
set -u
here=$(dirname "$(realpath "$0")")
. "$here/case_lib.sh"
program=$(realpath "$1")
case_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prepare_case "$case_dir" "$work/tree" || exit 1
mapfile -t args < "$case_dir/args"
(cd "$work/tree" && timeout 20 "$program" "${args[@]}" > "$work/stdout" < /dev/null)
verify_case "$case_dir" "$work/tree" "$work/stdout" "$?"
