#!/bin/sh
# Shows the Windows zip's Czech README with cmd's type, after chcp 65001 as the README
# asks, and fails unless the bytes shown are those of the file.
#
#   czech_readme.sh WINE README.cs.txt
set -u
wine=$1
readme=$2
shown=$(mktemp)
trap 'rm -f "$shown"' EXIT
dir=$(dirname "$readme")
(cd "$dir" && "$wine" cmd /c 'chcp 65001 >nul & type README.cs.txt') > "$shown" 2>/dev/null
if ! cmp -s "$shown" "$readme"; then
  echo "type README.cs.txt showed something else:"
  cmp "$shown" "$readme"
  head -c 300 "$shown" | od -c | head -8
  exit 1
fi
grep -q "Konzolová cvičení" "$readme" || { echo "the README is not in Czech UTF-8"; exit 1; }
echo "type README.cs.txt shows its $(wc -c < "$readme") bytes as written"
