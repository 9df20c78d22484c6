#!/usr/bin/env bash
# Fuzzes every target at once for a while, each from its committed seeds. An
# input that fails is kept under fuzz/regressions/TARGET/ (and printed), so that
# the replay tests hold it from then on.
# usage: run.sh FUZZ_BUILD_DIR SECONDS
set -u
build=$(realpath "$1")
seconds=$2
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

targets=(split_merge value_reader convert_file pointer_readers)
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  cp "$here/corpus/$target/"* "$work/$target/corpus/"
  dict=()
  case $target in
    value_reader | convert_file) dict=(-dict="$here/values.dict") ;;
    pointer_readers) dict=(-dict="$here/pointer.dict") ;;
  esac
  (cd "$work/$target" && "$build/fuzz_$target" -max_total_time="$seconds" "${dict[@]}" \
    -artifact_prefix="$work/$target/artifacts/" corpus > log 2>&1) &
  pids+=($!)
done

failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
for target in "${targets[@]}"; do
  tail -n 1 "$work/$target/log" | sed "s/^/$target: /"
  for artifact in "$work/$target/artifacts/"*; do
    [ -e "$artifact" ] || continue
    mkdir -p "$here/regressions/$target"
    cp "$artifact" "$here/regressions/$target/"
    echo "FAIL: $target: $(basename "$artifact"), kept in fuzz/regressions/$target; base64:"
    base64 "$artifact"
    grep -m 5 -E 'ERROR|SUMMARY|deadly' "$work/$target/log"
    failed=1
  done
done
exit "$failed"
