#!/bin/sh
# The Czech manual pages as Czech typography writes them. In the sources of SOURCE_DIR
# (the prose of the pages' texts, outside requests and examples), a one-letter
# preposition or conjunction (k, s, v, z, o, u, a, i) is bound to the next word by \~,
# never an ordinary space, and no straight double quote stands (Czech quotes „…“). The
# pages given, rendered as man renders them at 78 columns, have no line that ends in
# such a word, no straight double quote, and no number of five digits or more
# ungrouped, but for the values a user types as they are (the range of a number, the
# modulo 65536).
#
#   czech_typography.sh SOURCE_DIR PAGE.1...
set -u
command -v groff >/dev/null 2>&1 || { echo "groff is not installed"; exit 77; }
sources=$1
shift
status=0
for source in "$sources"/*.cmake "$sources"/*/*.cmake "$sources"/page.1.in; do
  awk -v name="$source" '
    /\[=\[/ { inside = 1; sub(/.*\[=\[/, "") }
    FILENAME ~ /\.in$/ { inside = 1 }
    /^\.EX/ { example = 1 }
    /^\.EE/ { example = 0; next }
    inside && !example && !/^\./ && !/^#/ {
      if (match($0, /(^|[[:space:](„])[ksvzouaiKSVZOUAI] /)) { print name ":" FNR ": a one-letter word before a space: " $0; bad = 1 }
      if (index($0, "\"") && !/\]=\]\)?$/ && !/^set\(/) { print name ":" FNR ": a straight double quote: " $0; bad = 1 }
    }
    /\]=\]/ { inside = 0 }
    END { exit bad }
  ' "$source" || status=1
done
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
[ "$status" -ne 0 ] || echo "the Czech sources and $# Czech pages set as Czech typography sets them"
exit $status
