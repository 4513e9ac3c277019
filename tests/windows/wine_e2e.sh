#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program end to end under Wine, as a user gets it: the installer, run silently,
# puts it in place; the program, started as its Start-menu entry starts it, comes up with its
# window and its notification-area icon; MINIMIZE, the menu's Open, SAVE SETTINGS and EXIT do
# what they do on Linux; the uninstaller takes it away again. Its `--report --json` equals the
# Linux build's over a table of days and places, the clock frozen for both.
#
#   tests/windows/wine_e2e.sh --setup SETUP.EXE --zip ZIP --linux LINUX-PROGRAM [--out DIR]
#
# Everything runs in a private session (tests/windows/wine_session.sh): its own X server and
# Wine prefix, stopped at the end. Screenshots and logs go to DIR (default: a folder beside
# SETUP.EXE, e2e-wine/); the window's screenshot is DIR/window.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

usage() {
    echo "usage: tests/windows/wine_e2e.sh --setup SETUP.EXE --zip ZIP --linux LINUX-PROGRAM [--out DIR]" >&2
    exit 2
}
setup='' zip_file='' linux='' OUT=''
while [ $# -gt 0 ]; do
    case "$1" in
    --setup) [ $# -ge 2 ] || usage; setup=$(realpath "$2"); shift 2 ;;
    --zip) [ $# -ge 2 ] || usage; zip_file=$(realpath "$2"); shift 2 ;;
    --linux) [ $# -ge 2 ] || usage; linux=$(realpath "$2"); shift 2 ;;
    --out) [ $# -ge 2 ] || usage; OUT=$2; shift 2 ;;
    *) usage ;;
    esac
done
{ [ -f "$setup" ] && [ -f "$zip_file" ] && [ -x "$linux" ]; } || usage
OUT=${OUT:-$(dirname "$setup")/e2e-wine}
mkdir -p "$OUT"
OUT=$(realpath "$OUT")
rm -f "$OUT"/*.png "$OUT"/*.log "$OUT"/*.json

WORK=$(mktemp -d "${TMPDIR:-/tmp}/selvane-wine.XXXXXX")
# shellcheck source-path=SCRIPTDIR source=wine_session.sh
. "$here/wine_session.sh"
PID=''
# shellcheck disable=SC2317 # the exit trap
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null
    session_end
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

pass=0 fail=0
ok() { echo "ok   - $*"; pass=$((pass + 1)); }
bad() { echo "FAIL - $*"; fail=$((fail + 1)); }
expect() {
    local desc=$1
    shift
    if "$@"; then ok "$desc"; else bad "$desc"; fi
}
# shellcheck disable=SC2317 # called through expect and until_true
not() { ! "$@"; }
# shellcheck disable=SC2317
gone() { ! kill -0 "$1" 2>/dev/null; }
until_true() {
    local secs=$1 i
    shift
    for ((i = 0; i < secs * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
finish() {
    echo "wine end to end: $pass passed, $fail failed"
    [ "$fail" = 0 ]
    exit
}

session_start
cd "$WORK"

# ---------------------------------------------------------------- install ---
# The folders of the prefix's user, as Windows names them.
win_env() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
local_app_data=$(winepath -u "$(win_env LOCALAPPDATA)" 2>/dev/null)
app_data=$(winepath -u "$(win_env APPDATA)" 2>/dev/null)
install_dir=$local_app_data/Programs/Selvane
shortcut=$app_data/Microsoft/Windows/Start\ Menu/Programs/Selvane.lnk
settings=$app_data/Selvane/svpref.ini
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Selvane'

wine "$setup" /S >"$OUT/setup.log" 2>&1
expect "the silent installer ends with 0" test $? = 0
expect "it puts selvane.exe in the user's programs folder" test -f "$install_dir/selvane.exe"
expect "with the platform plugin" test -f "$install_dir/platforms/qwindows.dll"
expect "and an uninstaller" test -f "$install_dir/uninstall.exe"
expect "it makes the Start-menu entry" test -f "$shortcut"
# The shortcut keeps its arguments as UTF-16 text.
expect "which starts the program with --settings-dir=xdg" \
    sh -c "strings -el '$shortcut' | grep -qx -e --settings-dir=xdg"
expect "the uninstaller is registered for the user" \
    sh -c "wine reg query '$uninstall_key' /v UninstallString 2>/dev/null | grep -q uninstall.exe"

# The zip holds the same program folder, and the program is a GUI program (no console
# window on a double click).
installed_files() { (cd "$install_dir" && find . -type f ! -name uninstall.exe | sed 's|^\./|Selvane/|' | sort); }
zip_files() { unzip -Z1 "$zip_file" | grep -v '/$' | sort; }
expect "the zip holds the installed files" test "$(zip_files)" = "$(installed_files)"
expect "selvane.exe is a GUI program" \
    sh -c "x86_64-w64-mingw32-objdump -p '$install_dir/selvane.exe' | grep -q 'Subsystem.*Windows GUI'"

# ------------------------------------------------------------ the window ---
# The main window: 800 x 480 inside the frame and title bar that Wine draws itself when no
# window manager runs.
main_window() {
    local id w h
    for id in $(xdotool search --name '^Selvane 3\.3$' 2>/dev/null); do
        read -r _ _ w h < <(geometry "$id")
        [ "$w" -ge 800 ] && [ "$w" -le 840 ] && [ "$h" -ge 480 ] && [ "$h" -le 540 ] &&
            { echo "$id"; return 0; }
    done
    return 1
}
# A message box of the program: a window titled "Selvane 3.3" smaller than the main one.
message_box() {
    local id w h
    for id in $(xdotool search --onlyvisible --name '^Selvane 3\.3$' 2>/dev/null); do
        viewable "$id" || continue
        read -r _ _ w h < <(geometry "$id")
        [ "$w" -lt 800 ] && [ "$h" -lt 480 ] && { echo "$id"; return 0; }
    done
    return 1
}
# The box's one button, at its lower right.
# shellcheck disable=SC2317 # called through expect
press_ok() {
    local bx by bw bh
    read -r bx by bw bh < <(geometry "$1")
    xdotool mousemove $((bx + bw - 52)) $((by + bh - 24)) click 1
    xdotool mousemove 0 0
    until_true 5 not viewable "$1"
}
click() {
    xdotool mousemove $((WX + $1)) $((WY + $2))
    sleep 0.1
    xdotool click 1
    sleep 0.3
    xdotool mousemove 0 0
}
# The spread of the grey levels of a region of a screenshot in window coordinates (0..1000).
spread() {
    convert "$OUT/$1.png" -crop "$2x$3+$((WX + $4))+$((WY + $5))" +repage -colorspace Gray \
        -format '%[fx:int(1000*standard_deviation)]' info:
}

# As the menu entry starts it: the shortcut's program with the shortcut's arguments.
xdotool mousemove 0 0
wine "$install_dir/selvane.exe" --settings-dir=xdg >"$OUT/program.log" 2>&1 &
PID=$!
until_true 60 main_window >/dev/null || true
WIN=$(main_window || true)
expect "a first start shows the window, 800 x 480" test -n "$WIN"
[ -n "$WIN" ] || finish
expect "and no box: no settings file is no failure" not until_true 2 message_box
until_true 10 viewable "$WIN"
# The client area: the frame's border is as wide at the sides as at the bottom.
read -r WX WY ww wh < <(geometry "$WIN")
WX=$((WX + (ww - 800) / 2)) WY=$((WY + wh - 480 - (ww - 800) / 2))
sleep 3 # the start-up tick and the phase animation
snap "$OUT/02-first-start.png"
convert "$OUT/02-first-start.png" -crop "800x480+$WX+$WY" +repage "$OUT/window.png"
expect "the Moon is drawn ($(spread 02-first-start 300 290 5 5))" test "$(spread 02-first-start 300 290 5 5)" -gt 50
expect "the map is drawn ($(spread 02-first-start 360 180 311 235))" test "$(spread 02-first-start 360 180 311 235)" -gt 50

# The notification area: with no X11 one, Wine's own "Wine System Tray" window holds the
# icons, from the left.
tray=$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -1 || true)
expect "the icon is in Wine's notification area" test -n "$tray"
[ -n "$tray" ] || finish
read -r TX TY TW TH < <(geometry "$tray")
convert "$OUT/02-first-start.png" -crop "${TW}x$TH+$TX+$TY" +repage "$OUT/tray.png"
tray_spread=$(convert "$OUT/tray.png" -colorspace Gray -format '%[fx:int(1000*standard_deviation)]' info:)
expect "and it is drawn there ($tray_spread)" test "$tray_spread" -gt 20

# ------------------------------------------------- MINIMIZE and the menu ---
click 740 53 # MINIMIZE
expect "MINIMIZE hides the window" until_true 5 not viewable "$WIN"
expect "the icon stays" viewable "$tray"
before=$(toplevels)
xdotool mousemove $((TX + TH / 2)) $((TY + TH / 2)) click 3
# The menu is a new top-level window of the program.
new_toplevel() { comm -13 <(echo "$before") <(toplevels) | head -1; }
# shellcheck disable=SC2317 # called through until_true
menu_shown() { [ -n "$(new_toplevel)" ]; }
until_true 5 menu_shown || true
sleep 0.5
menu=$(new_toplevel)
snap "$OUT/03-menu.png"
expect "a right click on the icon opens the program's menu" test -n "$menu"
xdotool key Down Return
expect "the menu's Open brings the window back" until_true 5 viewable "$WIN"
sleep 1
xdotool mousemove 0 0
snap "$OUT/04-reopened.png"

# -------------------------------------------------------- SAVE SETTINGS ---
click 740 82 # SAVE SETTINGS
box=''
until_true 10 message_box >/dev/null && box=$(message_box)
expect "SAVE SETTINGS answers with a box" test -n "$box"
if [ -n "$box" ]; then
    snap "$OUT/05-saved-box.png"
    expect "its OK closes it" press_ok "$box"
fi
cp "$settings" "$OUT/svpref-saved.ini" 2>/dev/null || true
expect "it writes %APPDATA%\\Selvane\\svpref.ini" test -f "$settings"
expect "twelve lines" test "$(wc -l <"$settings" 2>/dev/null)" = 12
expect "each ending in CR LF" test "$(grep -c $'\r$' "$settings" 2>/dev/null)" = 12

# ------------------------------------------------------------------ EXIT ---
click 740 24 # EXIT
if until_true 30 gone "$PID"; then
    set +e
    wait "$PID"
    code=$?
    set -e
    expect "EXIT ends the program with status 0 (got $code)" test "$code" = 0
else
    bad "the program still runs 30 s after EXIT"
fi
PID=''

# ------------------------------------------------------- the command line ---
# What prints reaches a terminal or a redirection; a bad value is one line and status 2.
exe=$install_dir/selvane.exe
run_cli() {
    set +e
    wine "$exe" "$@" >"$WORK/cli.out" 2>"$WORK/cli.err" </dev/null
    CLI_STATUS=$?
    set -e
    tr -d '\r' <"$WORK/cli.out" >"$WORK/cli.stdout"
    tr -d '\r' <"$WORK/cli.err" >"$WORK/cli.stderr"
}
run_cli --version
expect "--version prints the version (\"$(head -1 "$WORK/cli.stdout")\") with status $CLI_STATUS" \
    test "$(head -1 "$WORK/cli.stdout")" = "selvane 3.3" -a "$CLI_STATUS" = 0
run_cli --help
expect "--help lists the options with status $CLI_STATUS" \
    sh -c "grep -q -e '--report' '$WORK/cli.stdout' && test $CLI_STATUS = 0"
run_cli --report --date 2024-02-30
expect "a day that does not exist: one line on stderr, status 2 (got $CLI_STATUS)" \
    test "$(wc -l <"$WORK/cli.stderr")" = 1 -a "$CLI_STATUS" = 2 -a ! -s "$WORK/cli.stdout"
: >"$WORK/not-a-folder"
run_cli --settings-dir "$(wine_path "$WORK/not-a-folder")"
expect "--settings-dir naming a file: one line on stderr, status 2 (got $CLI_STATUS)" \
    test "$(wc -l <"$WORK/cli.stderr")" = 1 -a "$CLI_STATUS" = 2

# A settings folder whose name the ANSI code page cannot hold reaches the program whole:
# the report reads the place saved there (Stockholm), not a first start's. Wine takes the
# Unix side's names as UTF-8 in a UTF-8 locale.
omega=$WORK/Ωmega
mkdir -p "$omega"
printf '%s\r\n' 30 199 2 13 1 0 0 33 05 1 0 0 >"$omega/svpref.ini"
LC_ALL=C.UTF-8 run_cli --report "--settings-dir=$(LC_ALL=C.UTF-8 wine_path "$omega")"
expect "--settings-dir naming a folder with Ω: its settings are read (\"$(grep Place: "$WORK/cli.stdout")\")" \
    grep -qxF "Place:           59.331°N  18.051°E" "$WORK/cli.stdout"

# In a console (Wine's, on a terminal: cmd started under script) the report's "°" and
# dashes arrive as such, not through code pages ("Â°", "â€“"). The console draws spaces as
# cursor moves and breaks lines at its width: the place line is compared without its
# spaces to the Linux build's, the dark hours' line looked at for its dash.
console_args="--report --date 2024-03-10 --lat 59.33 --lon -18.05 --offset 1"
# shellcheck disable=SC2086 # the arguments
want_place=$(TZ=UTC "$linux" $console_args | grep -m1 '^Place:' | tr -d ' ')
set +e
LC_ALL=C.UTF-8 timeout 60 script -qec "wine cmd /c '$(wine_path "$exe")' $console_args" \
    "$WORK/console.typescript" >/dev/null 2>&1 </dev/null
set -e
sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$WORK/console.typescript" | tr -d ' \r' >"$WORK/console.txt"
expect "in a console the report's place is the Linux build's (\"$want_place\")" \
    grep -qxF -e "$want_place" "$WORK/console.txt"
expect "and its dark hours' dash is one" grep -q '^DarkHours:.*–' "$WORK/console.txt"
expect "and no text came through a code page" not grep -q '[Ââ]' "$WORK/console.txt"

# ------------------------------------------------------ the day's report ---
# The same table of days, places and offsets for both builds, the wall clock frozen (the
# distance is taken at the present time of day). Wine runs under the frozen clock with its
# server outside it, and its monotonic clock left alone, or it waits forever.
reports=0 differing=0
while IFS='|' read -r when args; do
    case "$when" in '' | '#'*) continue ;; esac
    when=${when% }
    # shellcheck disable=SC2086 # the table's arguments
    linux_out=$(TZ=UTC faketime -f "$when" "$linux" --report --json $args 2>&1) || true
    # shellcheck disable=SC2086
    wine_out=$(TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "$when" \
        wine "$install_dir/selvane.exe" --report --json $args 2>&1 | tr -d '\r') || true
    reports=$((reports + 1))
    if [ "$linux_out" != "$wine_out" ] || [ -z "$linux_out" ]; then
        differing=$((differing + 1))
        printf '%s %s\n--- linux\n%s\n--- wine\n%s\n' "$when" "$args" "$linux_out" "$wine_out" \
            >>"$OUT/report-differences.log"
    fi
done <"$here/report_table.txt"
expect "--report --json is the Linux build's ($reports reports, $differing differ)" \
    test "$reports" -gt 0 -a "$differing" = 0

# -------------------------------------------------------------- uninstall ---
# The uninstaller copies itself away to remove its own file and returns at once: its work
# is done when the program's folder is gone.
wine "$install_dir/uninstall.exe" /S >"$OUT/uninstall.log" 2>&1 || true
expect "the uninstaller removes the program's folder" until_true 30 not test -e "$install_dir"
expect "and the Start-menu entry" not test -e "$shortcut"
expect "and its registration" not sh -c "wine reg query '$uninstall_key' >/dev/null 2>&1"
expect "the user's settings stay" test -f "$settings"
finish
