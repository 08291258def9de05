#!/bin/sh
# Runs every example of the manual pages given whose answers printf pipes in ("$ printf
# '...' | PROGRAM", and what the example does after it), in a folder of its own, with
# the built programs first on the PATH; and compares what it writes, its line ends as a
# terminal shows them, with the lines the page shows under it, and its status with 0.
#
#   man_examples.sh BIN_DIR PAGE.1...
set -u
bin=$(cd "$1" && pwd)
shift
status=0
examples=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for page in "$@"; do
  # Each .EX block that begins with a printf, its troff escapes undone, as a file:
  # its commands (the lines after "$ ") and the lines it shows.
  awk -v out="$work/example" '
    /^\.EX$/ { inside = 1; n = 0; next }
    /^\.EE/ { if (inside && printed) { close(file) }; inside = 0; printed = 0; next }
    inside && n == 0 && /^\$ printf / { printed = 1; ++count; file = out "." count }
    inside { ++n; if (printed) print > file }
  ' "$page"
  for example in "$work"/example.*; do
    [ -e "$example" ] || continue
    examples=$((examples + 1))
    sed -e 's/\\(aq/'"'"'/g' -e 's/\\(dq/"/g' -e 's/\\-/-/g' -e 's/\\e/\\/g' "$example" > "$example.text"
    sed -n 's/^\$ //p' "$example.text" > "$work/commands"
    sed '/^\$ /d' "$example.text" > "$work/expected"
    (cd "$work" && PATH="$bin:$PATH" sh -e commands > "$work/written" 2>&1)
    ran=$?
    tr -d '\r' < "$work/written" > "$work/shown"
    name="$(basename "$page"), the example $(head -n 1 "$work/commands" | tr -d "\\\\")"
    if [ "$ran" -ne 0 ]; then
      echo "$name: ended with $ran, not 0"
      status=1
    elif ! cmp -s "$work/shown" "$work/expected"; then
      echo "$name: shows other lines than the page:"
      diff "$work/expected" "$work/shown" | head -n 20
      status=1
    fi
    rm -f "$example" "$example.text"
  done
done
[ "$examples" -gt 0 ] || { echo "no example that printf answers in the pages given"; exit 1; }
[ "$status" -ne 0 ] || echo "$examples examples run, each showing what its page shows"
exit $status
