#!/usr/bin/env bash
# A run over 3,000 cursor files, each with an earlier .C beside it, ended by
# SIGINT or SIGKILL: while a temporary file is half written (the fault library
# stops the program there) and at two moments of a free run; by SIGHUP there,
# and by SIGXFSZ at a file-size limit of 0. Afterwards every .C is either the
# earlier text or the complete new one, and after any signal but SIGKILL no
# temporary file is left.
# usage: interrupted_run.sh PROGRAM FAULT_LIBRARY ARROW.VEK ARROW.C
set -u
program=$(realpath "$1")
faults=$(realpath "$2")
count=3000
# tmpfs where there is one: the test is about the order of events, not the disk.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT

# The cursor files stay; the earlier .C files are put back before each run.
mkdir "$work/tree" "$work/earlier"
IFS= read -rd '' cursor < "$3"
earlier=$'/* an earlier pointer source */\r\n'
for ((i = 0; i < count; i++)); do
  printf -v name 'F%04d' "$i"
  printf '%s' "$cursor" > "$work/tree/$name.VEK"
  printf '%s' "$earlier" > "$work/earlier/$name.C"
done
cp "$4" "$work/new.ref"  # the names F0000 to F2999 are as long as ARROW
printf '%s' "$earlier" > "$work/old.ref"

reset_tree() {
  find "$work/tree" -name '.vek2c*' -delete
  cp "$work/earlier/." -RT "$work/tree"
}

failed=0
fail() {
  echo "FAIL ($1): $2"
  failed=1
}

# verify LABEL SIGNAL: every .C is whole, old or new; no stray file unless
# after SIGKILL.
verify() {
  local label=$1 signal=$2 tree=$work/tree
  local sizes
  sizes=$(cd "$tree" && stat -c %s F*.C | sort -u | tr '\n' ' ')
  local allowed=" $(stat -c %s "$work/old.ref") $(stat -c %s "$work/new.ref") "
  for size in $sizes; do
    [[ $allowed == *" $size "* ]] || fail "$label" "a .C of $size bytes"
  done
  local verdict
  verdict=$(cd "$tree" && LC_ALL=C awk '
    function finish() {
      if (name == "") return
      gsub(/F[0-9][0-9][0-9][0-9]/, "ARROW", text)
      if (text == oldText) old++; else if (text == newText) new++; else print name
    }
    FILENAME == ARGV[1] { newText = newText $0 "\n"; next }
    FILENAME == ARGV[2] { oldText = oldText $0 "\n"; next }
    FNR == 1 { finish(); name = FILENAME; text = "" }
    { text = text $0 "\n" }
    END { finish(); print "old " old + 0 " new " new + 0 }' "$work/new.ref" "$work/old.ref" F*.C)
  [[ $verdict == *$'\n'* ]] && fail "$label" "neither old nor new: ${verdict%$'\n'*}"
  local files
  files=$(ls -A "$tree" | wc -l)
  local strays=$((files - 2 * count))
  if [ "$signal" != KILL ] && [ "$strays" != 0 ]; then
    fail "$label" "$strays files left: $(ls -A "$tree" | grep -v '^F[0-9]*\.\(VEK\|C\)$' | head -3)"
  fi
  [ "$strays" -le 1 ] || fail "$label" "$strays stray files"
  echo "$label: ${verdict##*$'\n'}"
}

# interrupt SIGNAL STOP_AT: stops the program in its STOP_AT-th output, then
# sends SIGNAL.
interrupt() {
  local signal=$1 stop_at=$2 label="SIG$1 in output $2"
  reset_tree
  (cd "$work/tree" &&
    exec env LD_PRELOAD="$faults" VEK2C_FAULT_STOP_AT="$stop_at" "$program" '*' > /dev/null) &
  local pid=$! state=
  for ((tries = 0; tries < 1000; tries++)); do
    state=$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)
    [ "$state" = T ] && break
    sleep 0.01
  done
  [ "$state" = T ] || fail "$label" "the program did not stop"
  kill -s "$signal" "$pid"
  kill -s CONT "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  local status=$?
  local expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "$label" "exit status $status, expected $expected"
  verify "$label" "$signal"
}

# interrupt_after SIGNAL SECONDS: a free run, sent SIGNAL after SECONDS (it
# may have finished by then).
interrupt_after() {
  local signal=$1 delay=$2 label="SIG$1 after $2 s"
  reset_tree
  (cd "$work/tree" && exec "$program" '*' > /dev/null) &
  local pid=$!
  sleep "$delay"
  kill -s "$signal" "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  verify "$label" "$signal"
}

# exceed_file_size: a run under a file-size limit of 0 with SIGXFSZ at its
# default action, which the first write to a temporary file raises.
exceed_file_size() {
  local label="SIGXFSZ at the file-size limit"
  reset_tree
  (cd "$work/tree" && trap - XFSZ && ulimit -c 0 -f 0 && exec "$program" '*' > /dev/null)
  local status=$?
  local expected=$((128 + $(kill -l XFSZ)))
  [ "$status" = "$expected" ] || fail "$label" "exit status $status, expected $expected"
  verify "$label" XFSZ
}

for stop_at in 1 1500 "$count"; do
  interrupt INT "$stop_at"
  interrupt KILL "$stop_at"
done
interrupt HUP 1500
exceed_file_size
interrupt_after INT 0.02
interrupt_after KILL 0.02
exit "$failed"
