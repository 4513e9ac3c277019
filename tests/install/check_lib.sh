# SPDX-License-Identifier: GPL-3.0-or-later
# check_lib.sh — sourced by the install and package checks: the counting (ok, bad, summary)
# and check, which shows the output of the command it runs.
# shellcheck shell=bash
pass=0 fail=0
ok() { echo "ok   - $*"; pass=$((pass + 1)); }
bad() { echo "FAIL - $*"; fail=$((fail + 1)); }
check() {  # DESCRIPTION COMMAND...: ok when COMMAND succeeds; its output is shown either way
    local what=$1 out; shift
    if out=$("$@" 2>&1); then ok "$what"; else bad "$what"; fi
    [ -z "$out" ] || while IFS= read -r line; do echo "       $line"; done <<<"$out"
}
# summary: "N passed, N failed"; the status is 0 only when nothing failed.
summary() {
    echo "$pass passed, $fail failed"
    [ "$fail" = 0 ]
}
