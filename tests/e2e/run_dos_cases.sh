#!/usr/bin/env bash
# Runs the end-to-end cases with VEK2C.COM under DOSBox, headless, all cases of
# a batch in one DOSBox start. Each case's tree is mounted as a drive of its
# own (mounted by the batch file: DOSBox takes only a few commands at start);
# the program, the batch file and the outputs sit on drive Y:.
# usage: run_dos_cases.sh VEK2C.COM CASE_DIR...
set -u
here=$(dirname "$(realpath "$0")")
. "$here/case_lib.sh"
program=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Drive letters for case trees: not Q: (the cases use it as a missing drive),
# Y: (the tools) or Z: (DOSBox's own).
free_drives=(C D E F G H I J K L M N O P R S T U V W X)

cases=()
for case_dir in "$@"; do
  case_dir=$(realpath "$case_dir")
  [ -e "$case_dir/posix-only" ] || cases+=("$case_dir")
done

# Cases that must be on a given drive are laid out first.
assign_drives() {
  declare -gA drive_of=()
  local used="" case_dir letter
  for case_dir in "${cases[@]}"; do
    if [ -f "$case_dir/dos-drive" ]; then
      letter=$(tr -d ' \r\n' < "$case_dir/dos-drive")
      drive_of[$case_dir]=$letter
      used="$used$letter"
    fi
  done
  local next=0
  for case_dir in "${cases[@]}"; do
    [ -n "${drive_of[$case_dir]:-}" ] && continue
    while [[ $used == *"${free_drives[$next]}"* ]]; do next=$((next + 1)); done
    if [ "$next" -ge ${#free_drives[@]} ]; then
      echo "FAIL: more cases than drives; split them into batches"
      exit 1
    fi
    drive_of[$case_dir]=${free_drives[$next]}
    used="$used${free_drives[$next]}"
  done
}
assign_drives

mkdir -p "$work/tools/OUT"
cp "$program" "$work/tools/VEK2C.COM"
batch="@ECHO OFF\r\n"
for case_dir in "${cases[@]}"; do
  letter=${drive_of[$case_dir]}
  tree="$work/tree-$letter"
  prepare_case "$case_dir" "$tree" || exit 1
  batch+="MOUNT $letter $tree > NUL\r\n"
  mapfile -t args < "$case_dir/args"
  line="${args[*]}"
  line=${line//%/%%}  # a batch file takes % for its own
  batch+="$letter:\r\nCD \\\\\r\nY:\\\\VEK2C.COM $line > Y:\\\\OUT\\\\$letter.TXT\r\n"
  batch+="IF ERRORLEVEL 1 ECHO FAIL> Y:\\\\OUT\\\\$letter.RC\r\n"
done
printf %b "$batch" > "$work/tools/RUN.BAT"
printf '[sdl]\noutput=surface\n[cpu]\ncycles=max\n[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n' \
  > "$work/dosbox.conf"

HOME=$work SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 \
  dosbox -conf "$work/dosbox.conf" -c "mount y $work/tools" -c "y:" -c "call Y:\\RUN.BAT" -c "exit" \
  > "$work/dosbox.log" 2>&1 < /dev/null

failures=0
for case_dir in "${cases[@]}"; do
  letter=${drive_of[$case_dir]}
  status=0
  if [ ! -e "$work/tools/OUT/$letter.RC" ]; then
    echo "FAIL: no exit status recorded"
    status=unknown
  elif grep -q FAIL "$work/tools/OUT/$letter.RC"; then
    status=1
  fi
  touch "$work/tools/OUT/$letter.TXT"
  if verify_case "$case_dir" "$work/tree-$letter" "$work/tools/OUT/$letter.TXT" "$status"; then
    echo "ok    $(basename "$case_dir") (drive $letter:)"
  else
    echo "FAILED $(basename "$case_dir") (drive $letter:)"
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} DOS cases, $failures failed"
[ "$failures" = 0 ]
