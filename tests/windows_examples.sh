#!/bin/sh
# Runs every example of a Windows build's manual pages given, as a console shows it
# ("C:\exercises> type FILE", the file's lines, then the commands that use it, each
# followed by what it writes), under wine's cmd in a folder of its own that holds the
# programs: the file is written with CR LF line ends, as Notepad writes it, and what
# each command writes, its line ends as a console shows them, is compared with the
# lines the page shows under it.
#
#   windows_examples.sh WINE BIN_DIR PAGE.1...
set -u
wine=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
bin=$2
shift 2
status=0
examples=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$bin"/*.exe "$work"/
prompt='C:\\eexercises> '
for page in "$@"; do
  # The examples that begin with the type of a file, their troff escapes undone.
  awk -v out="$work/example" -v prompt="$prompt" '
    /^\.EX$/ { inside = 1; n = 0; next }
    /^\.EE/ { inside = 0; typed = 0; next }
    inside && n == 0 && index($0, prompt "type ") == 1 { typed = 1; ++count; file = out "." count }
    inside { ++n; if (typed) print > file }
  ' "$page"
  for example in "$work"/example.*; do
    [ -e "$example" ] || continue
    examples=$((examples + 1))
    sed -e 's/\\(aq/'"'"'/g' -e 's/\\-/-/g' -e 's/\\e/\\/g' "$example" > "$example.text"
    # The file: the lines under its type, up to the next command.
    file=$(sed -n '1s/^C:\\exercises> type //p' "$example.text")
    sed -n '2,/^C:\\exercises> /p' "$example.text" | sed '$d' | sed 's/$/\r/' > "$work/$file"
    # Each command after the first, and the lines it shows.
    awk -v dir="$work" '
      /^C:\\exercises> / { ++command; print substr($0, 15) > (dir "/command." command); next }
      command > 0 { print > (dir "/expected." command) }
    ' "$example.text"
    for command in "$work"/command.*; do
      number=${command##*.}
      [ "$number" = 1 ] && continue  # the type of the file, written above
      expected="$work/expected.$number"
      [ -e "$expected" ] || : > "$expected"
      case $(cat "$command") in
        # Wine's findstr finds nothing (wine 8): the lines it would find, by grep.
        "findstr "*) read -r _ word searched < "$command"
          (cd "$work" && grep -F -- "$word" "$searched") | tr -d '\r' > "$work/shown" ;;
        *) (cd "$work" && "$wine" cmd /c "$(cat "$command")") 2>/dev/null | tr -d '\r' > "$work/shown" ;;
      esac
      if ! cmp -s "$work/shown" "$expected"; then
        echo "$(basename "$page"), the example $(cat "$command"): shows other lines than the page:"
        diff "$expected" "$work/shown" | head -n 20
        status=1
      fi
    done
    rm -f "$example" "$example.text" "$work"/command.* "$work"/expected.* "$work/$file"
  done
done
[ "$examples" -gt 0 ] || { echo "no example that types a file of answers in the pages given"; exit 1; }
[ "$status" -ne 0 ] || echo "$examples examples run under wine, each showing what its page shows"
exit $status
