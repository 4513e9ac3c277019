#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_check.sh DEB OUTDIR VERSION — unpacks the Debian package with dpkg-deb -x into
# OUTDIR/root, as a scratch root, and checks it: exactly the files of expected-files.txt
# under usr/, the control fields with the library dependencies that dpkg-shlibdeps found,
# and a stripped program without a library search path whose libraries all resolve on this
# system. Leaves the unpacked root for the window check. Ends with "N passed, N failed"; the
# exit status is 0 only when nothing failed.
set -uo pipefail
DEB=${1:?usage: package_check.sh DEB OUTDIR VERSION}
OUT=${2:?usage: package_check.sh DEB OUTDIR VERSION}
VERSION=${3:?usage: package_check.sh DEB OUTDIR VERSION}
HERE=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=check_lib.sh
. "$HERE/check_lib.sh"

root=$OUT/root
rm -rf "$root"
mkdir -p "$root"
if ! dpkg-deb -x "$DEB" "$root"; then
    bad "dpkg-deb -x $DEB"
    summary
    exit 1
fi
ok "dpkg-deb -x unpacks $(basename "$DEB")"

# The files, as the package lists them and as they land.
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $NF); print $NF}' | LC_ALL=C sort >"$OUT/listed.txt"
(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$OUT/unpacked.txt"
sed 's|^|usr/|' "$HERE/expected-files.txt" | LC_ALL=C sort >"$OUT/expected.txt"
check "the package lists exactly expected-files.txt under usr/" diff "$OUT/expected.txt" "$OUT/listed.txt"
check "the unpacked root holds the same files" diff "$OUT/expected.txt" "$OUT/unpacked.txt"

field() { dpkg-deb -f "$DEB" "$1"; }
check "Package: selvane" test "$(field Package)" = selvane
check "Version: $VERSION" test "$(field Version)" = "$VERSION"
arch=$(dpkg --print-architecture)
check "Architecture: $arch" test "$(field Architecture)" = "$arch"
depends=$(field Depends)
# Not written by hand anywhere: dpkg-shlibdeps derives them from the program's libraries.
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1; do
    check "Depends names $lib" grep -qxF "$lib" <<<"$names"
done
echo "       Depends: $depends"

program=$root/usr/bin/selvane
check "the program is stripped (no symbol table)" bash -c "! readelf -S '$program' | grep -q '\.symtab'"
check "the program has no library search path (RPATH/RUNPATH)" \
    bash -c "! readelf -d '$program' | grep -qE 'RPATH|RUNPATH'"
check "every library the program needs is found on this system" \
    bash -c "ldd '$program' >'$OUT/ldd.txt' && ! grep -q 'not found' '$OUT/ldd.txt'"

summary
