#!/bin/sh
# Makes the Debian package and the archive from a build, unpacks the package into a
# temporary folder, and runs a program from it against its expected bytes.
set -eu
build=$1
(cd "$build" && cpack -G DEB >/dev/null && cpack -G TGZ >/dev/null)
package=$(ls "$build"/console-exercises-*.deb)
tar -tzf "$(ls "$build"/console-exercises-*.tar.gz)" | grep -q 'bin/knight_tours$'
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
for program in knight_tours power_linear power_halving fibonacci order_two_words order_three_words count_words \
    squeeze_spaces reverse_letters reverse_words; do
  [ -x "$root/usr/bin/$program" ] || { echo "missing: /usr/bin/$program"; exit 1; }
  [ -f "$root/usr/share/man/man1/$program.1" ] || { echo "missing: the manual page of $program"; exit 1; }
done
expected=$(printf '\r\nProgram vypise dve zadana slova podle abecedy.\r\nZadejte 1. slovo: Zadejte 2. slovo: kocka, pes\r\n' | od -An -c)
actual=$(printf 'pes\r\nkocka\r\n' | "$root/usr/bin/order_two_words" | od -An -c)
[ "$actual" = "$expected" ] || { echo "order_two_words from the package wrote:"; echo "$actual"; exit 1; }
echo "package $(basename "$package"): the programs and their pages unpack, and order_two_words answers as expected"
