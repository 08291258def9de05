#!/bin/sh
# Renders the manual page of every program given, from the folder given, and fails on
# any warning or a page missing.
#
#   man_pages.sh FOLDER PROGRAM...
set -u
command -v man >/dev/null 2>&1 || { echo "man is not installed"; exit 77; }
pages=$1
shift
status=0
for program in "$@"; do
  page=$pages/$program.1
  [ -f "$page" ] || { echo "missing: the page of $program"; status=1; continue; }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || warnings="man failed: $warnings"
  if [ -n "$warnings" ]; then
    echo "$page:"
    echo "$warnings"
    status=1
  fi
done
exit $status
