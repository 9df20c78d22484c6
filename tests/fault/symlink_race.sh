#!/usr/bin/env bash
# Root runs vek2c in a folder that an ordinary user (nobody) may write, while
# that user swaps the temporary files for links to a private file of root's,
# takes the next temporary names with such links, has links ready under the
# names of new outputs, and moves the folder away for a link to another folder
# of root's. Afterwards no file outside the folder changed its text or mode,
# every .C reported completed is a regular file with the new text, in the
# folder the run began in, and the run leaves no temporary file of its own.
# Skipped unless run by root with setpriv.
# usage: symlink_race.sh PROGRAM SWAPPER ARROW.VEK ARROW.C
set -u
if [ "$(id -u)" != 0 ] || ! command -v setpriv > /dev/null; then
  echo "SKIP: needs root and setpriv to run an ordinary user beside root"
  exit 77
fi
program=$(realpath "$1")
swapper=$(realpath "$2")
count=400
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# Root's own files: one private, and a folder of others.
printf 'private\n' > "$work/secret"
chmod 600 "$work/secret"
mkdir "$work/elsewhere"
IFS= read -rd '' cursor < "$3"
for ((i = 0; i < count; i++)); do
  printf -v name 'F%04d' "$i"
  printf '%s' "$cursor" > "$work/elsewhere/$name.VEK"
  printf 'root only\n' > "$work/elsewhere/$name.C"
done
(cd "$work" && find secret elsewhere -printf '%p %m %s\n' && cat secret elsewhere/*) |
  md5sum > "$work/outside.sum"

# The shared folder: the cursor files, earlier outputs writable by all for half
# of them, and links under the names of the others.
mkdir -p "$work/box/tree"
for ((i = 0; i < count; i++)); do
  printf -v name 'F%04d' "$i"
  printf '%s' "$cursor" > "$work/box/tree/$name.VEK"
  if ((i % 2 == 0)); then
    printf '/* earlier */\r\n' > "$work/box/tree/$name.C"
    chmod 666 "$work/box/tree/$name.C"
  else
    ln -s "$work/secret" "$work/box/tree/$name.C"
  fi
done
chown -hR 65534:65534 "$work/box"

setpriv --reuid=65534 --regid=65534 --clear-groups \
  "$swapper" "$work/box/tree" "$work/secret" "$work/elsewhere" &
attacker=$!
sleep 0.2
"$program" "$work/box/tree/*" > "$work/report" 2> "$work/errors"
status=$?
kill "$attacker"
wait "$attacker"

failed=0
fail() {
  echo "FAIL: $1"
  failed=1
}
[ "$status" -le 1 ] || fail "exit status $status"
[ ! -s "$work/errors" ] || fail "standard error: $(head -3 "$work/errors")"
(cd "$work" && find secret elsewhere -printf '%p %m %s\n' && cat secret elsewhere/*) |
  md5sum | cmp -s - "$work/outside.sum" || fail "a file outside the folder changed"

folder=$work/box/tree.moved
[ -d "$folder" ] && [ ! -L "$folder" ] || folder=$work/box/tree
completed=0
while read -r name; do
  completed=$((completed + 1))
  output=$folder/${name%.VEK}.C
  if [ -L "$output" ] || [ ! -f "$output" ]; then
    fail "$name reported completed, but ${output##*/} is no regular file"
  elif ! sed "s/${name%.VEK}/ARROW/g" "$output" | cmp -s - "$4"; then
    fail "$name reported completed, but ${output##*/} is not its source"
  fi
done < <(grep -ao '^F[0-9]*\.VEK => F[0-9]*\.C completed\.$' "$work/report" | cut -d' ' -f1)
left=$(find "$folder" -maxdepth 1 -name '.vek2c*' -type f | wc -l)
[ "$left" = 0 ] || fail "$left temporary files left"
echo "$completed of $count completed; folder moved: $([ "$folder" != "$work/box/tree" ] && echo yes || echo no)"
exit "$failed"
