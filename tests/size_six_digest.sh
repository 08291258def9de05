#!/bin/sh
# The whole size-6 run of knight_tours, checked against the output of the literal
# search (every path followed to its end, harness/reference/knight_tours_literal.cpp),
# which was run once with the answer 6 from a pipe: 72268033 bytes, ending with the
# total line, with this SHA-256 digest. (That run takes minutes; this one, seconds.)
#
#   size_six_digest.sh [RUNNER] PROGRAM
#
# RUNNER runs the program (wine, for a Windows build).
set -eu
runner=
[ $# -eq 2 ] && { runner=$1; shift; }
program=$1
expected_digest=4aaeb8ad68534148948a3afca6a647fbe3c7ae126194b0ead889183cc4c0b455
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '6\r\n' | ${runner:+"$runner"} "$program" > "$out"
bytes=$(wc -c < "$out")
digest=$(sha256sum < "$out" | cut -d' ' -f1)
tail=$(tail -c 32 "$out" | od -An -c | tr -s ' ')
echo "bytes $bytes, digest $digest, ends with:$tail"
[ "$bytes" -eq 72268033 ] || { echo "expected 72268033 bytes"; exit 1; }
tail -c 32 "$out" | grep -q 'Nalezeno celkem 524486 reseni\.' || { echo "wrong total line"; exit 1; }
[ "$(tail -c 2 "$out" | od -An -tx1 | tr -d ' ')" = 0d0a ] || { echo "no line end at the end"; exit 1; }
[ "$digest" = "$expected_digest" ] || { echo "digest differs from the literal search's"; exit 1; }
