#!/usr/bin/env bash
# Power cuts on a real file system: vek2c runs over cursor files with earlier
# .C files beside them in a loop-mounted XFS image, which is then shut down
# without writing its log (xfs_io -x -c shutdown), as a power cut leaves it,
# and mounted again. Once right after a run, when every .C must be the new
# text; and in the middle of runs while another process stores a file of its
# own now and then (which writes the log with every rename made so far), when
# every .C must be the earlier text or the new one, never empty or cut short.
# Skipped unless run by root with mkfs.xfs, xfs_io and loop devices.
# usage: power_cut.sh PROGRAM ARROW.VEK ARROW.C
set -u
skip() {
  echo "SKIP: $1"
  exit 77
}
[ "$(id -u)" = 0 ] || skip "needs root to mount a file system image"
command -v mkfs.xfs > /dev/null && command -v xfs_io > /dev/null || skip "needs xfsprogs"
program=$(realpath "$1")
count=1000
work=$(mktemp -d)
mnt=$work/mnt
mkdir "$mnt"
cleanup() {
  mountpoint -q "$mnt" && umount "$mnt"
  rm -rf "$work"
}
trap cleanup EXIT
truncate -s 300M "$work/xfs.img"
mkfs.xfs -q "$work/xfs.img" || skip "mkfs.xfs failed"
mount -o loop "$work/xfs.img" "$mnt" 2> /dev/null || skip "no loop device can be mounted here"

IFS= read -rd '' cursor < "$2"
earlier=$'/* an earlier pointer source */\r\n'
mkdir "$mnt/tree"
for ((i = 0; i < count; i++)); do
  printf -v name 'F%04d' "$i"
  printf '%s' "$cursor" > "$mnt/tree/$name.VEK"
done
cp "$3" "$work/new.ref"  # the names F0000 to F0999 are as long as ARROW

failed=0
fail() {
  echo "FAIL ($1): $2"
  failed=1
}

# Puts the earlier .C files back and stores everything.
reset_tree() {
  find "$mnt/tree" -name '.vek2c*' -delete
  for ((i = 0; i < count; i++)); do
    printf -v name 'F%04d' "$i"
    printf '%s' "$earlier" > "$mnt/tree/$name.C"
  done
  sync
}

# The power fails: the log is not written.
cut_power() {
  xfs_io -x -c shutdown "$mnt"
}

# The image is mounted again, which replays the log that did reach it.
remount() {
  umount "$mnt" && mount -o loop "$work/xfs.img" "$mnt" || {
    echo "FAIL: the image cannot be mounted again"
    exit 1
  }
}

# verify LABEL OLD_ALLOWED: every .C is the new text, or the earlier one.
verify() {
  local label=$1 old_allowed=$2 old=0 new=0 bad=0 name text
  for ((i = 0; i < count; i++)); do
    printf -v name 'F%04d' "$i"
    text=
    [ -f "$mnt/tree/$name.C" ] && IFS= read -rd '' text < "$mnt/tree/$name.C"
    if [ "$text" = "$earlier" ] && [ "$old_allowed" = yes ]; then
      old=$((old + 1))
    elif [ -f "$mnt/tree/$name.C" ] &&
      sed "s/$name/ARROW/g" "$mnt/tree/$name.C" | cmp -s - "$work/new.ref"; then
      new=$((new + 1))
    else
      bad=$((bad + 1))
      [ "$bad" -le 3 ] && fail "$label" "$name.C holds ${#text} bytes, not the text it should"
    fi
  done
  [ "$bad" -le 3 ] || fail "$label" "and $((bad - 3)) more"
  echo "$label: old $old new $new"
}

reset_tree
(cd "$mnt/tree" && "$program" '*' > /dev/null) || fail "after a run" "exit status $?"
cut_power
remount
verify "after a run" no

for delay in 0.2 0.5; do
  reset_tree
  (cd "$mnt/tree" && exec "$program" '*' > /dev/null 2>&1) &
  pid=$!
  (while kill -0 "$pid" 2> /dev/null; do
    { date >> "$mnt/other"; } 2> /dev/null
    xfs_io -c fsync "$mnt/other" 2> /dev/null
    sleep 0.01
  done) &
  neighbour=$!
  sleep "$delay"
  cut_power
  wait "$pid" "$neighbour"
  remount
  verify "cut after $delay s" yes
done
exit "$failed"
