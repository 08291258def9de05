#!/bin/sh
# Makes the Debian packages and the archive from a build and checks them: lintian finds
# no error and no warning; both packages' root folders are drwxr-xr-x; the programs,
# stripped, and their compressed manual pages unpack, and a program answers as
# expected; and, installed with the package of their debug information, a reported
# error location turns into the source line.
set -eu
build=$1
(cd "$build" && rm -f ./*.deb && cpack -G DEB >/dev/null 2>&1 && cpack -G TGZ >/dev/null 2>&1)
version=$(sed -n 's/^project(console_exercises VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
package=$(realpath "$build"/console-exercises_"$version"_*.deb)
symbols=$(realpath "$build"/console-exercises-dbgsym_"$version"_*.deb)
tar -tzf "$(ls "$build"/console-exercises-*.tar.gz)" | grep -q 'bin/knight_tours$'

if command -v lintian >/dev/null 2>&1; then
  findings=$(lintian --tag-display-limit 0 "$package" "$symbols" 2>&1 | grep -E '^[EW]: ' || true)
  [ -z "$findings" ] || { echo "lintian:"; echo "$findings"; exit 1; }
else
  echo "lintian is not installed: the packages are not linted"
fi

for deb in "$package" "$symbols"; do
  mode=$(dpkg-deb -c "$deb" | sed -n 1p | cut -c1-10)
  [ "$mode" = drwxr-xr-x ] || { echo "$(basename "$deb"): its root folder is $mode"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
for program in $(cat "$build/programs.txt"); do
  [ -x "$root/usr/bin/$program" ] || { echo "missing: /usr/bin/$program"; exit 1; }
  file "$root/usr/bin/$program" | grep -q ', stripped' || { echo "not stripped: /usr/bin/$program"; exit 1; }
  [ -f "$root/usr/share/man/man1/$program.1.gz" ] || { echo "missing: the manual page of $program"; exit 1; }
  [ -f "$root/usr/share/man/cs/man1/$program.1.gz" ] || { echo "missing: the Czech manual page of $program"; exit 1; }
done
expected=$(printf '\r\nProgram vypise dve zadana slova podle abecedy.\r\nZadejte 1. slovo: Zadejte 2. slovo: kocka, pes\r\n' | od -An -c)
actual=$(printf 'pes\r\nkocka\r\n' | "$root/usr/bin/order_two_words" | od -An -c)
[ "$actual" = "$expected" ] || { echo "order_two_words from the package wrote:"; echo "$actual"; exit 1; }
echo "package $(basename "$package"): the programs and their pages in English and Czech unpack, and order_two_words answers as expected"

# The README's recipe, on the installed pair. Installing needs root and apt-get.
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "not root: the installed packages are not tried"
  exit 0
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$package" "$symbols" >/dev/null 2>&1
czech=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -L cs knight_tours 2>&1 | head -n 6)
case "$czech" in
  *"všechny cesty jezdce"*) echo "man -L cs knight_tours shows the Czech page" ;;
  *) DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq console-exercises-dbgsym console-exercises >/dev/null 2>&1
     echo "man -L cs knight_tours showed:"; echo "$czech"; exit 1 ;;
esac
location=$(printf 'x\r\n' | /usr/bin/knight_tours | tr -d '\r' | sed -n 's/.*Runtime error 106 at \([0-9A-F]\{4\}\):\([0-9A-F]\{4\}\)\.$/\1\2/p')
line=$(addr2line -e /usr/bin/knight_tours 0x$(printf '%X' $((0x$location - 1))))
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq console-exercises-dbgsym console-exercises >/dev/null 2>&1
case "$line" in
  */knight_tours.cpp:[0-9]*) ;;
  *) echo "the reported location $location names $line, not a line of knight_tours.cpp"; exit 1 ;;
esac
source_line=$(sed -n "${line##*:}p" "$(dirname "$0")/../knight_tours/knight_tours.cpp")
case "$source_line" in
  *read_number*) echo "installed with its debug information, the reported location names: $source_line" ;;
  *) echo "the reported location names line ${line##*:}, which does not read the number: $source_line"; exit 1 ;;
esac
