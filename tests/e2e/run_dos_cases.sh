#!/usr/bin/env bash
# Runs the end-to-end cases with the DOS programs (VEK2C.COM, VEKART.COM and
# the test build VEKFAULT.COM) under DOSBox, headless, all in one DOSBox start.
# The batch file mounts each case's tree as a drive, runs the case's program
# there, and unmounts it again; the programs, the batch file and the outputs
# sit on drive Y:. Standard error stays on the DOS console: the DOS shell
# cannot redirect it.
# usage: run_dos_cases.sh PROGRAM.COM... CASE_DIR...
set -u
here=$(dirname "$(realpath "$0")")
. "$here/case_lib.sh"
. "$here/../support/dosbox.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools/OUT"

cases=()
for argument in "$@"; do
  if [[ $argument == *.COM ]]; then
    cp "$argument" "$work/tools/$(basename "$argument")"
    continue
  fi
  case_dir=$(realpath "$argument")
  [ -e "$case_dir/posix-only" ] || cases+=("$case_dir")
done
batch="@ECHO OFF\r\n"
for i in "${!cases[@]}"; do
  case_dir=${cases[$i]}
  # D: unless the case names its drive; never Q:, which the cases use as a
  # drive that does not exist.
  letter=D
  [ -f "$case_dir/dos-drive" ] && letter=$(tr -d ' \r\n' < "$case_dir/dos-drive")
  prepare_case "$case_dir" "$work/tree$i" || exit 1
  mapfile -t args < "$case_dir/args"
  line="${args[*]}"
  line=${line//%/%%}  # a batch file takes % for its own
  batch+="MOUNT -u $letter > NUL\r\nMOUNT $letter $work/tree$i > NUL\r\n$letter:\r\nCD \\\\\r\n"
  program=$(case_program "$case_dir" | tr a-z A-Z)
  batch+="Y:\\\\$program.COM $line > Y:\\\\OUT\\\\$i.TXT\r\n"
  # The shell opens the redirection before it tests the condition: the file is
  # always made, and holds FAIL only when the status was 1 or more.
  batch+="IF ERRORLEVEL 1 ECHO FAIL> Y:\\\\OUT\\\\$i.RC\r\nY:\r\nMOUNT -u $letter > NUL\r\n"
done
printf %b "$batch" > "$work/tools/RUN.BAT"
run_dosbox "$work" "$work/tools" RUN.BAT

failures=0
for i in "${!cases[@]}"; do
  case_dir=${cases[$i]}
  status=0
  if [ ! -e "$work/tools/OUT/$i.RC" ]; then
    echo "FAIL: no exit status recorded"
    status=unknown
  elif grep -q FAIL "$work/tools/OUT/$i.RC"; then
    status=1
  fi
  touch "$work/tools/OUT/$i.TXT"
  if verify_case "$case_dir" "$work/tree$i" "$work/tools/OUT/$i.TXT" "$status"; then
    echo "ok     $(basename "$case_dir")"
  else
    echo "FAILED $(basename "$case_dir")"
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} DOS cases, $failures failed"
[ "$failures" = 0 ]
