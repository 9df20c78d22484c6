# Shared by the end-to-end runners: lays out a case's files before a run and
# compares what the run left with what the case expects.
#
# A case is a folder holding:
#   args       the arguments, one a line (an empty file: none); in a posix-only
#              case, {tree} stands for the absolute path of the case's tree
#   program    (optional) the program that runs: vekart; vek2c when absent
#   in/        the files present before the run (links to fixtures are copied as files)
#   out/       every regular file expected after the run, byte for byte
#   stdout     the exact bytes expected on standard output, as the DOS program
#              writes them (CR LF); a POSIX program ends its console lines with
#              LF, so its output is compared with this file's CR LF turned to LF
#   stderr     (optional) the exact bytes expected on standard error, written as
#              stdout is; checked on POSIX hosts only, as the DOS shell cannot
#              redirect standard error. When absent, standard error must stay empty
#   stderr-windows (optional) in place of stderr or stderr-pattern for the Windows
#              programs, where they say otherwise (or nothing: an empty file)
#   stderr-pattern (optional) in place of stderr: an extended regular expression
#              that the one line on standard error must match whole (POSIX only),
#              for a line that lists names in the directory's order
#   status     the expected exit status
#   unordered  (optional) matches may come in any order: lines are compared sorted
#   setup      (optional) run in the tree before the run, for what git cannot hold;
#              the regular files it makes must be there unchanged after the run
#   check      (optional) run in the tree after the run; must succeed
#   posix-only (optional) why the case cannot run on DOS
#   dos-only   (optional) why the case cannot run on a POSIX host
#   windows-too (optional) in a dos-only case: it runs on Windows as well
#   case-keeping (optional) why the case holds only where names keep their case:
#              not run on Windows, whose names ignore case as DOS names do
#   not-windows (optional) why a case that runs on POSIX cannot run on Windows
#   dos-drive  (optional) the drive letter the case's tree must be on under DOS
#   stdout-full (optional) standard output goes to /dev/full; stdout must be empty
#   unprivileged (optional) the program runs as an ordinary user: under root, the
#              tree is given to nobody, who runs it (POSIX only)
#   file-size-limit (optional) the run's file-size limit in KiB (ulimit -f), with
#              SIGXFSZ ignored, so that writes beyond it fail; standard output
#              then goes through a pipe, free of the limit (POSIX only)

# prepare_case CASE_DIR TREE: fills TREE with the case's starting files. The
# names of the regular files that setup made go to TREE.made, their checksums
# to TREE.sums.
prepare_case() {
  local case_dir=$1 tree=$2
  mkdir -p "$tree"
  if [ -d "$case_dir/in" ]; then
    cp -RL "$case_dir/in/." "$tree/"
  fi
  : > "$tree.made"
  : > "$tree.sums"
  if [ -x "$case_dir/setup" ]; then
    (cd "$tree" && find . -type f | LC_ALL=C sort) > "$tree.before"
    (cd "$tree" && "$case_dir/setup") || { echo "FAIL: setup"; return 1; }
    (cd "$tree" && find . -type f | LC_ALL=C sort) | LC_ALL=C comm -13 "$tree.before" - > "$tree.made"
    (cd "$tree" && tr '\n' '\0' < "$tree.made" | xargs -0r md5sum --) > "$tree.sums"
  fi
}

# case_program CASE_DIR: the name of the program that the case runs.
case_program() {
  if [ -f "$1/program" ]; then
    tr -d ' \r\n' < "$1/program"
  else
    echo vek2c
  fi
}

# expected_console CASE_FILE OUT [lf]: the console text a case expects, in OUT;
# with lf, with LF where the case holds CR LF.
expected_console() {
  if [ "${3:-crlf}" = lf ]; then
    perl -0777 -pe 's/\r\n/\n/g' "$1" > "$2"
  else
    cp "$1" "$2"
  fi
}

# verify_errors CASE_DIR STDERR_FILE [lf|crlf [EXPECTED_NAME]]: compares what a
# run wrote to standard error with the case's file EXPECTED_NAME (stderr
# unless given).
verify_errors() {
  local case_dir=$1 stderr=$2 name=${4:-stderr} expected=/dev/null
  if [ "$name" = stderr ] && [ -f "$case_dir/stderr-pattern" ]; then
    if [ "$(wc -l < "$stderr")" != 1 ] || ! grep -Exq -f "$case_dir/stderr-pattern" "$stderr"; then
      echo "FAIL: standard error does not match stderr-pattern; it was:"
      cat -A "$stderr" | head -20
      return 1
    fi
    return 0
  fi
  if [ -f "$case_dir/$name" ]; then
    expected=$stderr.expected
    expected_console "$case_dir/$name" "$expected" "${3:-crlf}"
  fi
  if ! cmp -s "$expected" "$stderr"; then
    echo "FAIL: standard error differs; it was:"
    od -c "$stderr" | head -40
    return 1
  fi
}

# verify_case CASE_DIR TREE STDOUT_FILE STATUS [lf]: compares a finished run.
# With lf, standard output is expected with LF where the case holds CR LF.
verify_case() {
  local case_dir=$1 tree=$2 stdout=$3 status=$4 line_end=${5:-crlf} failed=0 scratch
  scratch=$(mktemp -d)
  local expected_status
  expected_status=$(cat "$case_dir/status")
  if [ "$status" != "$expected_status" ]; then
    echo "FAIL: exit status $status, expected $expected_status"
    failed=1
  fi

  expected_console "$case_dir/stdout" "$scratch/expected.stdout" "$line_end"
  if [ -e "$case_dir/unordered" ]; then
    LC_ALL=C sort "$scratch/expected.stdout" > "$scratch/expected"
    LC_ALL=C sort "$stdout" > "$scratch/actual"
  else
    cp "$scratch/expected.stdout" "$scratch/expected"
    cp "$stdout" "$scratch/actual"
  fi
  if ! cmp -s "$scratch/expected" "$scratch/actual"; then
    echo "FAIL: standard output differs; it was:"
    od -c "$stdout" | head -40
    failed=1
  fi

  (cd "$case_dir/out" && find -L . -type f) > "$scratch/expected.unsorted"
  cat "$tree.made" >> "$scratch/expected.unsorted"
  LC_ALL=C sort "$scratch/expected.unsorted" > "$scratch/expected.files"
  (cd "$tree" && find . -type f | LC_ALL=C sort) > "$scratch/actual.files"
  if ! cmp -s "$scratch/expected.files" "$scratch/actual.files"; then
    echo "FAIL: the files after the run differ from out/:"
    diff "$scratch/expected.files" "$scratch/actual.files"
    failed=1
  fi
  local file
  while IFS= read -r file; do
    if [ -f "$tree/$file" ] && ! cmp -s "$case_dir/out/$file" "$tree/$file"; then
      echo "FAIL: $file differs"
      failed=1
    fi
  done < <(cd "$case_dir/out" && find -L . -type f)
  if [ -s "$tree.sums" ] && ! (cd "$tree" && md5sum --quiet -c "$tree.sums"); then
    echo "FAIL: a file that setup made has changed"
    failed=1
  fi

  if [ -x "$case_dir/check" ] && ! (cd "$tree" && "$case_dir/check"); then
    echo "FAIL: check"
    failed=1
  fi
  rm -rf "$scratch"
  return "$failed"
}
