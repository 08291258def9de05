#!/bin/sh
# Runs a program under Valgrind's memcheck with the given input bytes (printf form):
# memcheck must find no error and no allocation on the heap at all, and the output and
# exit status must be those of the program run alone.
#   under_valgrind.sh PROGRAM INPUT
set -u
program=$1
input=$2
command -v valgrind >/dev/null 2>&1 || { echo "valgrind is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf "$input" | "$program" > "$work/alone"
alone_status=$?
printf "$input" | valgrind --tool=memcheck --error-exitcode=99 --log-file="$work/log" \
  "$program" > "$work/checked"
checked_status=$?
grep -E 'ERROR SUMMARY|heap usage' "$work/log"
[ "$checked_status" -ne 99 ] || { cat "$work/log"; echo "memcheck found errors"; exit 1; }
grep -q 'total heap usage: 0 allocs' "$work/log" || { echo "the program allocated on the heap"; exit 1; }
[ "$checked_status" -eq "$alone_status" ] || { echo "status $checked_status, alone $alone_status"; exit 1; }
cmp "$work/alone" "$work/checked" || { echo "output differs under memcheck"; exit 1; }
echo "clean: status $checked_status, $(wc -c < "$work/checked") bytes"
