#!/bin/sh
# Every file of the console library includes only files of its own floor or of the
# floors below it, in the order that docs/design.md lists them from the top down, and
# every file of the library stands in that list.
#
#   library_floors.sh SOURCE_DIR
set -u
top=$1
# The list's items, "  - `a.h`, `a.cpp`: what they hold", over one line or more: a
# floor each, the names in backquotes before the colon.
floors=$(awk '/^- `console\/`/ { inside = 1; next }
  inside && /^- / { exit }
  inside && /^  - / { if (item != "") print item; item = $0; next }
  inside { item = item " " $0 }
  END { if (item != "") print item }' "$top/docs/design.md" |
  while IFS= read -r item; do
    echo "${item%%: *}" | grep -o '`[^`]*`' | tr -d '`' | tr '\n' ' '
    echo
  done)
[ -n "$floors" ] || { echo "no list of the library's files in docs/design.md"; exit 1; }
floor_of() {
  echo "$floors" | awk -v name="$1" '{ for (i = 1; i <= NF; i++) if ($i == name) { print NR; exit } }'
}
status=0
for file in "$top"/console/*.h "$top"/console/*.cpp; do
  name=$(basename "$file")
  own=$(floor_of "$name")
  if [ -z "$own" ]; then
    echo "$name is not in docs/design.md's list of the library's files"
    status=1
    continue
  fi
  for included in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file"); do
    floor=$(floor_of "$included")
    if [ -z "$floor" ] || [ "$floor" -lt "$own" ]; then
      echo "$name includes $included, which stands above it"
      status=1
    fi
  done
done
[ "$status" -ne 0 ] || echo "$(echo "$floors" | wc -l) floors, every include downwards or level"
exit $status
