#!/usr/bin/env bash
# The manual pages pass mandoc's lint and groff's warnings without one message.
# usage: man_lint.sh PAGE...
set -u
failed=0
for page in "$@"; do
  messages=$(mandoc -T lint -W style "$page" 2>&1; groff -ww -z -t -man "$page" 2>&1)
  if [ -n "$messages" ]; then
    echo "FAIL: $page"
    echo "$messages"
    failed=1
  fi
done
exit "$failed"
