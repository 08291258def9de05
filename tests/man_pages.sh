#!/bin/sh
# Renders every manual page in the folder given and fails on any warning.
set -u
command -v man >/dev/null 2>&1 || { echo "man is not installed"; exit 77; }
pages=$1
status=0
count=0
for page in "$pages"/*.1; do
  count=$((count + 1))
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || warnings="man failed: $warnings"
  if [ -n "$warnings" ]; then
    echo "$page:"
    echo "$warnings"
    status=1
  fi
done
[ "$count" -eq 10 ] || { echo "expected a page for each of the 10 programs, found $count"; exit 1; }
exit $status
