#!/usr/bin/env bash
# A terminating signal that arrives while a built-in asset is unpacked ends
# the program at once and takes the asset's two files with it: afterwards the
# private folder holds only the settings file and the lock. The program
# holds the unpacking once both files are written, so the signal always
# meets them: at start (a background, a fish skin) and at the first frame
# (the music).
source "$(dirname "$0")/lib.sh"
start_xvfb 1024x768
DIR=$XDG_CACHE_HOME/vantrel

# Both files of ASSET (restored as EXT) are there.
_unpacked() {
    kill -0 "$APP_PID" 2>/dev/null || fail "program ended before unpacking $1"
    [ -s "$DIR/$1.ad" ] && [ -s "$DIR/$1$2" ]
}
wait_unpacked() { until_true "$LIMIT" _unpacked "$1" "$2" || fail "$1 was never unpacked"; }

while read -r signal number asset ext; do
    # A job started in the background would ignore SIGINT; the program must
    # meet each signal with its usual action.
    VANTREL_TEST_HOLD_ASSET=$asset env --default-signal "$APP" >"$TEST_HOME/app.log" 2>&1 &
    APP_PID=$!
    wait_unpacked "$asset" "$ext"
    kill -s "$signal" "$APP_PID"
    wait_exit
    check "SIG$signal during $asset ends the program by that signal (got $EXIT_RC)" \
        test "$EXIT_RC" = $((128 + number))
    check "  ... and leaves only the settings file and the lock ($(left_behind | tr '\n' ' '))" \
        test -z "$(left_behind)"
done <<'TABLE'
TERM 15 BackGround0 .bmp
INT 2 fish7 .bmp
HUP 1 Music .wav
TABLE
echo "1 passed, 0 failed"
