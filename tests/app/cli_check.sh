#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run as a user runs it: --help and --version, the exit status
# 2 and one-line error of bad values and of a settings folder that cannot be, the report
# without any display and without touching a file, and the window working in the settings
# folder it was given (made with its parents), "xdg" included.
# Usage: cli_check.sh PROGRAM
set -u
PROGRAM=$(readlink -f "$1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/selvane-cli.XXXXXX")
STARTED=
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    [ -n "$STARTED" ] && kill "$STARTED" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
FAILED=0
fail() {
    echo "FAIL: $*"
    FAILED=1
}

# run ARGS...: sets RC, OUT and ERR.
run() {
    "$PROGRAM" "$@" >"$WORK/out" 2>"$WORK/err"
    RC=$?
    OUT=$(cat "$WORK/out")
    ERR=$(cat "$WORK/err")
}

run --help
[ "$RC" = 0 ] || fail "--help exits $RC"
case $OUT in "Usage: selvane [options]"*) ;; *) fail "--help: $OUT" ;; esac
for option in --settings-dir --report --json --date --lat --lon --offset --version; do
    grep -q -- "$option" "$WORK/out" || fail "--help does not name $option"
done

run --version
if [ "$RC" != 0 ] || [ "$(head -n 1 <<<"$OUT")" != "selvane 3.3" ]; then fail "--version: $RC '$OUT'"; fi
grep -q '^License GPL-3.0-or-later: GNU GPL version 3 or later' <<<"$OUT" ||
    fail "--version does not state the licence: '$OUT'"

touch "$WORK/plain-file"
bad_cases=(
    "--report --date 2003-02-29"
    "--report --date 2004-02-30"
    "--report --lat 91 --lon 0"
    "--report --lat 0 --lon east"
    "--report --offset 14.5"
    "--report --offset x"
    "--report --lat 10"
    "--json"
    "--no-such-option"
    "--settings-dir $WORK/plain-file"
    "--settings-dir $WORK/plain-file/below"
    "--report --settings-dir $WORK/plain-file"
)
for words in "${bad_cases[@]}"; do
    # shellcheck disable=SC2086 # each case is a list of words
    run $words
    lines=$(wc -l <"$WORK/err")
    [ "$RC" = 2 ] || fail "'$words' exits $RC"
    [ "$lines" = 1 ] || fail "'$words' writes $lines lines to stderr: $ERR"
    case $ERR in "selvane: "*) ;; *) fail "'$words': $ERR" ;; esac
    [ -z "$OUT" ] || fail "'$words' writes to stdout: $OUT"
done

# The report needs no display, reads the settings folder's file and writes nothing: the
# file's place and offset (59°N.33 18°E.05, +1 with summer time) are those of the options.
mkdir "$WORK/settings"
printf '30\r\n199\r\n2\r\n13\r\n1\r\n0\r\n0\r\n33\r\n05\r\n1\r\n0\r\n0\r\n' >"$WORK/settings/svpref.ini"
before=$(ls -lA --time-style=full-iso "$WORK/settings"; stat -c %y "$WORK/settings")
if ! (cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    "$PROGRAM" --report --date 2004-06-21 --settings-dir settings) >"$WORK/from-file" 2>"$WORK/err"; then
    fail "report from the settings file: $(cat "$WORK/err")"
fi
[ -s "$WORK/err" ] && fail "report from the settings file: $(cat "$WORK/err")"
env -u DISPLAY QT_QPA_PLATFORM=xcb "$PROGRAM" --report --date 2004-06-21 \
    --lat 59.331 --lon 18.051 --offset 2 >"$WORK/from-options" 2>&1
# The distance is taken at the moment of the run: the two runs may lie a second apart.
grep -v '^Moon Distance:' "$WORK/from-file" >"$WORK/file-rows"
grep -v '^Moon Distance:' "$WORK/from-options" >"$WORK/option-rows"
diff "$WORK/file-rows" "$WORK/option-rows" >/dev/null ||
    fail "file and options differ: $(diff "$WORK/file-rows" "$WORK/option-rows")"
grep -q '^Moon Distance: *[0-9]* km$' "$WORK/from-file" || fail "no distance: $(cat "$WORK/from-file")"
[ "$before" = "$(ls -lA --time-style=full-iso "$WORK/settings"; stat -c %y "$WORK/settings")" ] || fail "the report touched its folder"
run --report --json --settings-dir "$WORK/not-there"
[ "$RC" = 0 ] || fail "report without a settings folder exits $RC: $ERR"
[ -e "$WORK/not-there" ] && fail "the report made its settings folder"
case $OUT in "{"*'"phaseInstants": ['*"}") ;; *) fail "JSON: $OUT" ;; esac

# wait_cwd PID DIR: the process works in DIR within 20 s.
wait_cwd() {
    local _
    for _ in $(seq 200); do
        [ "$(readlink "/proc/$1/cwd" 2>/dev/null)" = "$2" ] && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The window works in its settings folder, made with its parents; the offscreen platform
# shows it (and its box about the missing file) nowhere.
nested="$WORK/with blanks/a/b"
QT_QPA_PLATFORM=offscreen "$PROGRAM" --settings-dir "$nested" >/dev/null 2>&1 &
STARTED=$!
wait_cwd "$STARTED" "$nested" || fail "the window does not work in '$nested'"
kill "$STARTED"
wait "$STARTED" 2>/dev/null
STARTED=

# Qt's own options still reach the toolkit.
QT_QPA_PLATFORM=xcb "$PROGRAM" -platform offscreen --settings-dir "$WORK/qt" >/dev/null 2>&1 &
STARTED=$!
wait_cwd "$STARTED" "$WORK/qt" || fail "-platform offscreen is refused"
kill "$STARTED"
wait "$STARTED" 2>/dev/null
STARTED=

mkdir "$WORK/config"
XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=offscreen "$PROGRAM" --settings-dir=xdg \
    >/dev/null 2>&1 &
STARTED=$!
wait_cwd "$STARTED" "$WORK/config/selvane" || fail "xdg is not $WORK/config/selvane"
kill "$STARTED"
wait "$STARTED" 2>/dev/null
STARTED=

[ "$FAILED" = 0 ] && echo "command line: all checks passed"
exit "$FAILED"
