#!/usr/bin/env bash
# Runs one end-to-end case against the built program and compares the result.
#
# A case is a folder holding:
#   args      the arguments, one a line (an empty file: none)
#   in/       the files present before the run (links to fixtures are copied as files)
#   out/      every regular file expected after the run, byte for byte
#   stdout    the exact bytes expected on standard output
#   status    the expected exit status
#   unordered (optional) the matches may come in any order: lines are compared sorted
#   setup     (optional) run in the work folder before, for what git cannot hold
#   check     (optional) run in the work folder after; must succeed
#   posix-only (optional) why the case cannot run on DOS
#
# usage: run_case.sh PROGRAM CASE_DIR
set -u
program=$(realpath "$1")
case_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

[ -d "$case_dir/in" ] && cp -RL "$case_dir/in/." "$work/tree"
mkdir -p "$work/tree"
if [ -x "$case_dir/setup" ]; then
  (cd "$work/tree" && "$case_dir/setup") || fail "setup"
fi

mapfile -t args < "$case_dir/args"
(cd "$work/tree" && timeout 20 "$program" "${args[@]}" > "$work/stdout" < /dev/null)
status=$?

expected_status=$(cat "$case_dir/status")
[ "$status" = "$expected_status" ] || fail "exit status $status, expected $expected_status"

if [ -e "$case_dir/unordered" ]; then
  LC_ALL=C sort "$case_dir/stdout" > "$work/expected.sorted"
  LC_ALL=C sort "$work/stdout" > "$work/actual.sorted"
  cmp -s "$work/expected.sorted" "$work/actual.sorted" || fail "standard output differs (in any order)"
else
  cmp -s "$case_dir/stdout" "$work/stdout" || fail "standard output differs"
fi
if [ "$failed" = 1 ]; then
  echo "--- standard output:"
  od -c "$work/stdout" | head -40
fi

(cd "$case_dir/out" && find -L . -type f | LC_ALL=C sort) > "$work/expected.files"
(cd "$work/tree" && find . -type f | LC_ALL=C sort) > "$work/actual.files"
if ! cmp -s "$work/expected.files" "$work/actual.files"; then
  fail "the files after the run differ from out/:"
  diff "$work/expected.files" "$work/actual.files"
fi
while IFS= read -r file; do
  [ -f "$work/tree/$file" ] || continue
  cmp -s "$case_dir/out/$file" "$work/tree/$file" || fail "$file differs"
done < "$work/expected.files"

if [ -x "$case_dir/check" ]; then
  (cd "$work/tree" && "$case_dir/check") || fail "check"
fi
exit "$failed"
