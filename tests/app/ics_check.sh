#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# selvane --ics as a user runs it: every file it writes read by Debian's iCalendar parser
# and checked against the RFC's line rules (ics_check.py), standard output and --output
# alike; the same UIDs from one run to the next; the default of this month over 12; an
# existing file kept when the new one cannot be written; bad values exit 2 with one line.
# Usage: ics_check.sh PROGRAM
set -u
PROGRAM=$(readlink -f "$1")
CHECK="$(dirname "$(readlink -f "$0")")/ics_check.py"
PYTHON=/usr/bin/python3 # Debian's, with python3-icalendar
WORK=$(mktemp -d "${TMPDIR:-/tmp}/selvane-ics.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
FAILED=0
fail() {
    echo "FAIL: $*"
    FAILED=1
}

# check FILE FIRST MONTHS FISH: the file read by the parser and the line rules.
check() {
    "$PYTHON" "$CHECK" "$@" || fail "$1 ($2, $3 months, fish $4)"
}

env -u DISPLAY "$PROGRAM" --ics --from 2026-12 --months 3 --fish --output "$WORK/fish.ics" ||
    fail "--output exits $?"
check "$WORK/fish.ics" 2026-12 3 1
"$PROGRAM" --ics --from=1600-01 --months 24 >"$WORK/first.ics" || fail "1600-01 exits $?"
check "$WORK/first.ics" 1600-01 24 0
"$PROGRAM" --ics --from 2999-12 --months 1200 --fish >"$WORK/last.ics" || fail "2999-12 exits $?"
check "$WORK/last.ics" 2999-12 1200 1

# This month and the eleven after it, by the UTC clock the file's stamp is taken from.
TZ=UTC "$PROGRAM" --ics >"$WORK/default.ics" || fail "--ics exits $?"
check "$WORK/default.ics" "$(TZ=UTC date +%Y-%m)" 12 0

# The same UIDs from another run: a calendar that imports the file again updates it.
UIDS_OUT="$WORK/uids1" "$PYTHON" "$CHECK" "$WORK/fish.ics" 2026-12 3 1 >/dev/null
sleep 1
"$PROGRAM" --ics --from 2026-12 --months 3 --fish >"$WORK/again.ics"
UIDS_OUT="$WORK/uids2" "$PYTHON" "$CHECK" "$WORK/again.ics" 2026-12 3 1 >/dev/null
cmp -s "$WORK/uids1" "$WORK/uids2" || fail "the UIDs differ from one run to the next"
[ -s "$WORK/uids1" ] || fail "no UIDs read"

# A file that cannot be written leaves the one there as it was.
mkdir "$WORK/locked"
cp "$WORK/fish.ics" "$WORK/locked/kept.ics"
chmod a-w "$WORK/locked"
if [ "$(id -u)" != 0 ]; then
    "$PROGRAM" --ics --output "$WORK/locked/kept.ics" 2>"$WORK/err"
    rc=$?
    [ "$rc" = 1 ] || fail "an unwritable --output exits $rc"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "an unwritable --output: $(cat "$WORK/err")"
    cmp -s "$WORK/fish.ics" "$WORK/locked/kept.ics" || fail "the existing file was changed"
fi
"$PROGRAM" --ics --output "$WORK/no-folder/x.ics" 2>"$WORK/err"
rc=$?
[ "$rc" = 1 ] || fail "--output into a missing folder exits $rc"
[ "$(wc -l <"$WORK/err")" = 1 ] || fail "--output into a missing folder: $(cat "$WORK/err")"
chmod u+w "$WORK/locked"

bad_cases=(
    "--ics --from 2026-13"
    "--ics --from 2026-1"
    "--ics --from 1599-12"
    "--ics --from 3000-01"
    "--ics --from x"
    "--ics --months 0"
    "--ics --months 1201"
    "--ics --months -3"
    "--ics --months 2.5"
    "--ics --output="
    "--ics --report"
    "--ics --json"
    "--ics --date 2026-12-21"
    "--fish"
    "--months 3"
    "--from 2026-12"
    "--report --fish"
)
for words in "${bad_cases[@]}"; do
    # shellcheck disable=SC2086 # each case is a list of words
    "$PROGRAM" $words >"$WORK/out" 2>"$WORK/err"
    rc=$?
    [ "$rc" = 2 ] || fail "'$words' exits $rc"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "'$words' writes to stderr: $(cat "$WORK/err")"
    grep -q '^selvane: ' "$WORK/err" || fail "'$words': $(cat "$WORK/err")"
    [ -s "$WORK/out" ] && fail "'$words' writes to stdout"
done

[ "$FAILED" = 0 ] && echo "calendar export: all checks passed"
exit "$FAILED"
