#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# single_instance_check.sh PROGRAM RESTARTING OUTDIR — runs inside run_under_xvfb.sh with a
# window manager and a notification area. One window per settings folder: a second start
# with the same folder (by the current directory, by --settings-dir, through a link) shows
# the running window, also from the tray, and ends with status 0; another folder is another
# window; the report never hands over; a start after a kill -9 of the instance works; and
# with RESTARTING (the program built with a restart interval of 20 s) the restarted
# instance is the one a later start hands over to. Ends with "N passed, N failed".
set -uo pipefail
PROGRAM=${1:?usage: single_instance_check.sh PROGRAM RESTARTING OUTDIR}
RESTARTING=${2:?usage: single_instance_check.sh PROGRAM RESTARTING OUTDIR}
OUT=${3:?usage: single_instance_check.sh PROGRAM RESTARTING OUTDIR}
PROGRAM=$(readlink -f "$PROGRAM") RESTARTING=$(readlink -f "$RESTARTING")
# shellcheck source-path=SCRIPTDIR source=selvane_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/selvane_lib.sh"
work=$(mktemp -d)
PID='' OTHER=''
cleanup() {
    local p
    for p in $PID $OTHER; do
        if kill -0 "$p" 2>/dev/null; then kill "$p"; wait "$p"; fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A settings file, so that no box about a missing one comes first.
settings_in() {
    mkdir -p "$1"
    printf '30\r\n199\r\n2\r\n13\r\n1\r\n0\r\n0\r\n33\r\n05\r\n1\r\n0\r\n0\r\n' >"$1/svpref.ini"
}
window_count() { titled_windows | grep -c ' 800 480$'; }
windows_are() { [ "$(window_count)" = "$1" ]; }
# second_start WHAT DIR [ARGS...]: a start in DIR that must end by itself with status 0.
second_start() {
    local what=$1 dir=$2 pid code; shift 2
    (cd "$dir" && exec "$PROGRAM" "$@") >>"$OUT/program.log" 2>&1 &
    pid=$!
    if until_true 20 gone "$pid"; then
        wait "$pid"
        code=$?
        expect "$what ends with status 0 (got $code)" test "$code" = 0
    else
        bad "$what still runs after 20 s: stopping it"
        kill "$pid"
        wait "$pid"
    fi
}

a=$work/a
b=$work/b
settings_in "$a"
settings_in "$b"
ln -s "$a" "$work/link-to-a"

xdotool mousemove 0 0
start_program "$a"
find_window 30
expect "the first start shows its window" test -n "$WIN"
first=$WIN

second_start "a second start in the same folder" "$a"
expect "one window still" windows_are 1
expect "the first instance still runs" kill -0 "$PID"
snap 01-after-second-start

click 740 53 # MINIMIZE
expect "MINIMIZE hides the window to the tray" until_true 5 not viewable "$first"
second_start "a start by --settings-dir through a link" "$work" --settings-dir link-to-a
expect "it brings the hidden window back" until_true 5 viewable "$first"
expect "one window" windows_are 1
snap 02-shown-from-the-tray

(cd "$a" && "$PROGRAM" --report --date 2004-06-21) >"$OUT/report.txt" 2>>"$OUT/program.log"
expect "--report in the instance's folder prints the report" grep -q '^Moon Phase:' "$OUT/report.txt"

(cd "$work" && exec "$PROGRAM" --settings-dir "$b") >>"$OUT/program.log" 2>&1 &
OTHER=$!
expect "another folder is another instance: two windows" until_true 30 windows_are 2
snap 03-two-folders
kill "$OTHER"
wait "$OTHER"
OTHER=''
expect "and one again when it ends" until_true 10 windows_are 1

kill -9 "$PID"
wait "$PID" 2>/dev/null
PID=''
expect "the killed instance's window goes" until_true 10 windows_are 0
start_program "$a"
find_window 30
expect "a start after a kill -9 shows its window" test -n "$WIN"
second_start "and a second start then" "$a"
expect "hands over to it: one window" windows_are 1
click 740 24 # EXIT
expect_end EXIT

# The restart gives the folder to its successor, named on its command line: a start after it
# hands over to the new instance. A restarted instance inherits the session's token, which
# other sessions at the same time lack.
restarting_pids() {
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$RESTARTING" ] &&
            grep -qzxF "SELVANE_E2E_TOKEN=${SELVANE_E2E_TOKEN:?}" "$p/environ" 2>/dev/null &&
            echo "${p#/proc/}"
    done
}
# Every restarted instance names the folder; the one found may itself be restarting.
restarted_names_folder() {
    local p
    for p in $(restarting_pids); do
        grep -qzxF -- "--settings-dir=$restart" "/proc/$p/cmdline" 2>/dev/null && return 0
    done
    return 1
}
restart=$work/restart
settings_in "$restart"
start_program "$restart" "$RESTARTING"
old=$PID
find_window 30
expect "the restarting program starts" test -n "$WIN"
if until_true 60 gone "$old"; then
    wait "$old"
    PID=''
    find_window 20
    expect "the restarted instance shows its window" test -n "$WIN"
    expect "its command line names the settings folder" until_true 10 restarted_names_folder
    second_start "a start after the restart" "$restart"
    expect "hands over to the restarted instance: one window" windows_are 1
    click 740 24 # EXIT
    expect "its EXIT ends it" until_true 30 windows_are 0
else
    bad "the restarting program still runs after 60 s"
    kill "$old"
    wait "$old"
    PID=''
fi

if grep -q 'Sanitizer' "$OUT/program.log"; then bad "sanitizer reports in program.log"; fi
summary "one instance"
