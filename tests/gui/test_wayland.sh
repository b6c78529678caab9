#!/usr/bin/env bash
# A Wayland desktop runs the program through XWayland: it starts, covers
# the output full screen, draws, takes the keys and ends with Esc.
source "$(dirname "$0")/lib.sh"
start_weston 1280x800 || fail "weston did not start"
start_app
wait_ticks 5
wid=$(window_id "^Monitor 1")
geom=$(xdotool getwindowgeometry "$wid" | tr -d '\n')
check "window covers the output ($geom)" grep -q "Position: 0,0.*Geometry: 1280x800" <<<"$geom"
check "full screen" grep -q _NET_WM_STATE_FULLSCREEN <<<"$(wm_state "$wid")"
# XWayland's root holds no picture: read the window's own.
import -window "$wid" -quality 10 "$ARTIFACTS/window.png"
check "the aquarium is drawn" above "$(mean window 1280x400+0+0)" 0.2
xdotool key F3
status_becomes tool 1035 || true
check "keys reach it without a click (tool $(status tool))" test "$(status tool)" = 1035
xdotool key Escape
wait_exit
check "Esc exits with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0
check "no message box was shown" test ! -s "$VANTREL_TEST_MESSAGES"
echo "1 passed, 0 failed"
