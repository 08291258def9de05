#!/bin/sh
# The Czech manual pages given, rendered as man renders them at 78 columns, as Czech
# typography writes them: no line ends in a one-letter preposition or conjunction (k,
# s, v, z, o, u, a, i: the sources bind them to the next word with \~), no straight
# double quote (Czech quotes „…“), and no number of five digits or more ungrouped, but
# for the values a user types as they are (the range of a number, the modulo 65536).
#
#   czech_typography.sh PAGE.1...
set -u
command -v groff >/dev/null 2>&1 || { echo "groff is not installed"; exit 77; }
status=0
rendered=$(mktemp)
trap 'rm -f "$rendered"' EXIT
for page in "$@"; do
  groff -man -k -Tutf8 -P-cbou -rcR=1 -rLL=78n "$page" 2>/dev/null > "$rendered"
  name=$(basename "$page")
  if grep -nE ' [ksvzouaiKSVZOUAI]$' "$rendered"; then
    echo "$name: these lines end in a one-letter word"
    status=1
  fi
  if grep -n '"' "$rendered"; then
    echo "$name: these lines have a straight double quote"
    status=1
  fi
  if grep -nE '(^|[^0-9A-Fa-fx,.])[0-9]{5,}([^0-9A-Fa-f]|$)' "$rendered" | grep -vE '2147483648|2147483647|6553[56]'; then
    echo "$name: these lines have a number of five digits or more ungrouped"
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "$# Czech pages set as Czech typography sets them"
exit $status
