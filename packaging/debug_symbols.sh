#!/bin/sh
# Makes the package of the programs' debug information, beside the package of the
# stripped programs, as Debian does: each program's debug information under
# /usr/lib/debug/.build-id/, where debuggers and addr2line look it up by the program's
# build id. It is made here and not by CPack, because the debug package of CPack 3.25
# lists absolute build paths in its md5sums, which lintian rejects.
#
#   debug_symbols.sh OUTPUT_DIR VERSION ARCHITECTURE MAINTAINER PROGRAM...
set -eu
out=$1 version=$2 architecture=$3 maintainer=$4
shift 4
package=console-exercises-dbgsym
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"  # the package's root, as the main package's
ids=""
for program in "$@"; do
  id=$(readelf -n "$program" | sed -n 's/^ *Build ID: \([0-9a-f]*\)$/\1/p')
  [ -n "$id" ] || { echo "$program has no build id" >&2; exit 1; }
  folder="$root/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)"
  mkdir -p "$folder"
  objcopy --only-keep-debug --compress-debug-sections "$program" "$folder/$(echo "$id" | cut -c3-).debug"
  chmod 644 "$folder/$(echo "$id" | cut -c3-).debug"
  ids="$ids $id"
done
mkdir -p "$root/usr/share/doc" "$root/DEBIAN"
ln -s console-exercises "$root/usr/share/doc/$package"
size=$(du -sk "$root/usr" | cut -f1)
cat > "$root/DEBIAN/control" <<CONTROL
Package: $package
Version: $version
Architecture: $architecture
Maintainer: $maintainer
Installed-Size: $size
Depends: console-exercises (= $version)
Section: debug
Priority: optional
Auto-Built-Package: debug-symbols
Build-Ids:$ids
Description: debug symbols for console-exercises
CONTROL
(cd "$root" && find usr -type f | sort | xargs md5sum > DEBIAN/md5sums)
dpkg-deb --root-owner-group -Zxz --build "$root" "$out/${package}_${version}_${architecture}.deb" >/dev/null
