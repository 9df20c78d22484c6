#!/usr/bin/env bash
# Runs one end-to-end case with the POSIX programs in a fresh temporary folder;
# with EMULATOR, with the Windows programs under it (Wine), whose console
# lines end with CR LF.
# usage: run_case.sh VEK2C VEKART CASE_DIR [EMULATOR]
set -u
here=$(dirname "$(realpath "$0")")
. "$here/case_lib.sh"
case_dir=$(realpath "$3")
if [ "$(case_program "$case_dir")" = vekart ]; then
  program=$(realpath "$2")
else
  program=$(realpath "$1")
fi
emulator=()
line_end=lf
stderr_expected=stderr
if [ -n "${4:-}" ]; then
  emulator=("$4")
  line_end=crlf
  [ -e "$case_dir/stderr-windows" ] && stderr_expected=stderr-windows
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prepare_case "$case_dir" "$work/tree" || exit 1
# An unprivileged case run by root: the tree goes to nobody, who runs the program.
as_user=()
if [ -e "$case_dir/unprivileged" ] && [ "$(id -u)" = 0 ]; then
  chmod 755 "$work"
  chown -R 65534:65534 "$work/tree"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
mapfile -t args < "$case_dir/args"
args=("${args[@]//\{tree\}/$work/tree}")
stdout=$work/stdout
stderr=$work/stderr
: > "$stdout"
target=$stdout
[ -e "$case_dir/stdout-full" ] && target=/dev/full
run() {
  (cd "$work/tree" && timeout 20 "$@" "${as_user[@]}" "${emulator[@]}" "$program" "${args[@]}" < /dev/null 2> "$stderr")
}
if [ -e "$case_dir/file-size-limit" ]; then
  run bash -c 'trap "" XFSZ; ulimit -f "$0" && exec "$@"' "$(cat "$case_dir/file-size-limit")" |
    cat > "$target"
  status=${PIPESTATUS[0]}
else
  run > "$target"
  status=$?
fi
verify_errors "$case_dir" "$stderr" "$line_end" "$stderr_expected"
errors=$?
verify_case "$case_dir" "$work/tree" "$stdout" "$status" "$line_end" && [ "$errors" = 0 ]
