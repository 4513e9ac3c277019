#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_check.sh BUILD_DIR OUTDIR VERSION — installs the build into OUTDIR/root/usr with
# `cmake --install` and checks what it put there: exactly the files of expected-files.txt
# (beside this script), a desktop entry that desktop-file-validate passes without a word and
# that starts the program with its settings in the user's configuration folder, an AppStream
# file that `appstreamcli validate --no-net` passes (alone and with the installed tree) for
# this VERSION, and the icon in the theme's sizes. Ends with "N passed, N failed"; the exit
# status is 0 only when nothing failed.
set -uo pipefail
BUILD=${1:?usage: install_check.sh BUILD_DIR OUTDIR VERSION}
OUT=${2:?usage: install_check.sh BUILD_DIR OUTDIR VERSION}
VERSION=${3:?usage: install_check.sh BUILD_DIR OUTDIR VERSION}
HERE=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=check_lib.sh
. "$HERE/check_lib.sh"

rm -rf "$OUT"
mkdir -p "$OUT"
root=$OUT/root
if cmake --install "$BUILD" --prefix "$root/usr" >"$OUT/install.log" 2>&1; then
    ok "cmake --install into a scratch prefix"
else
    bad "cmake --install failed (log: $OUT/install.log)"
    summary
    exit 1
fi

# Exactly the expected files, nothing from the tests or the benchmarks.
(cd "$root/usr" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$OUT/files.txt"
LC_ALL=C sort "$HERE/expected-files.txt" >"$OUT/expected.txt"
check "the installed files are exactly expected-files.txt" diff "$OUT/expected.txt" "$OUT/files.txt"
check "bin/selvane is executable" test -x "$root/usr/bin/selvane"

desktop=$root/usr/share/applications/selvane.desktop
metainfo=$root/usr/share/metainfo/invalid.selvane.selvane.metainfo.xml
# The validator passes an entry with hints (exit status 0): it must print nothing at all.
validated=$(desktop-file-validate "$desktop" 2>&1)
check "desktop-file-validate passes the desktop entry" desktop-file-validate "$desktop"
check "desktop-file-validate has no error, warning or hint" test -z "$validated"
key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(key Exec) icon=$(key Icon) categories=$(key Categories)
check "Exec starts the program with its settings in the configuration folder ($exec_line)" \
    test "$exec_line" = "selvane --settings-dir=xdg"
check "Icon names the installed theme icon ($icon)" test "$icon" = selvane
check "Categories are Education and Astronomy, one main category ($categories)" \
    test "$categories" = "Education;Astronomy;"
check "Keywords and a Comment are given" test -n "$(key Keywords)" -a -n "$(key Comment)"

check "appstreamcli validate --no-net passes the metainfo file" appstreamcli validate --no-net "$metainfo"
check "appstreamcli validate-tree --no-net passes the installed tree" appstreamcli validate-tree --no-net "$root"
check "the metainfo's release entry is $VERSION" grep -q "<release version=\"$VERSION\"" "$metainfo"
check "the metainfo launches the installed selvane.desktop" \
    grep -q '<launchable type="desktop-id">selvane.desktop</launchable>' "$metainfo"
check "the metainfo states the program's licence and the data's (ISC, public domain)" \
    grep -q '<project_license>GPL-3.0-or-later AND ISC AND LicenseRef-public-domain<' "$metainfo"

# Each theme icon has the size its folder names.
for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    got=$(identify -format '%wx%h' "$png" 2>/dev/null)
    check "icon ${size}x$size (is $got)" test "$got" = "${size}x$size"
done

summary
