#!/bin/sh
# Every program is bound whole at start and keeps its relocations read-only after it:
# no library call needs the dynamic loader (and its stack) later, at the deepest point
# of a run.
set -u
command -v readelf >/dev/null 2>&1 || { echo "readelf is not installed"; exit 77; }
status=0
for program in "$@"; do
  if ! readelf -d "$program" | grep -Eq '\(FLAGS_1\).*\bNOW\b'; then
    echo "$program: calls are bound lazily"
    status=1
  fi
  if ! readelf -lW "$program" | grep -q GNU_RELRO; then
    echo "$program: no read-only relocations"
    status=1
  fi
done
exit $status
