#!/usr/bin/env bash
# Two monitors of different sizes and aspects, on the desktop named by the
# third argument: one window over each whole monitor, titled in enumeration
# order, both drawing with the shared context; a dialog opens on the monitor
# its menu was opened on; a monitor that goes away is survived; the
# manager's close command on the second window ends the program.
source "$(dirname "$0")/lib.sh"
if ! start_dummy_xorg 1024x768 1280x720; then
    # Xorg needs root (or a console) to start; ordinary accounts skip this.
    if [ "$(id -u)" -ne 0 ]; then echo "skipped: Xorg with the dummy driver needs root"; exit 77; fi
    fail "Xorg with the dummy driver did not start"
fi
start_desktop
start_app
wait_ticks 5

w1=$(window_id "^Monitor 1")
w2=$(window_id "^Monitor 2")
check "first window titled Primary" test "$(xdotool getwindowname "$w1")" = "Monitor 1 (Primary)"
check "second window titled Secondary" test "$(xdotool getwindowname "$w2")" = "Monitor 2 (Secondary)"
g1=$(xdotool getwindowgeometry "$w1" | tr -d '\n')
g2=$(xdotool getwindowgeometry "$w2" | tr -d '\n')
check "first window over the first monitor ($g1)" grep -q "Position: 0,0.*Geometry: 1024x768" <<<"$g1"
check "second window over the second monitor ($g2)" grep -q "Position: 1024,0.*Geometry: 1280x720" <<<"$g2"
check "two displays in use" test "$(status displays)" = 2
if with_wm; then
    check "both full screen" test "$(wm_state "$w1" | grep -c FULLSCREEN)$(wm_state "$w2" | grep -c FULLSCREEN)" = 11
    check "only the primary window is in the desktop's lists" \
        test "$(wm_state "$w1" | grep -c SKIP_)$(wm_state "$w2" | grep -o 'SKIP_[A-Z]*' | sort | tr '\n' ' ')" = "0SKIP_PAGER SKIP_TASKBAR "
fi

# Both draw the overlay from the lists built in the first context; each
# places it about its own centre. Neither monitor shows its panel.
shot two
check "overlay on the first display" above "$(white two 300x230+432+170)" 0.05
check "overlay on the second display" above "$(white two 300x230+$((1024 + 560))+150)" 0.05
if with_wm; then
    check "the primary monitor's panel strip shows the aquarium" \
        above 0.01 "$(panel_pixels two 1024x$PANEL_HEIGHT+0+$((768 - PANEL_HEIGHT)))"
    # xfwm4 lifts only the focused full-screen window above the docks.
    if [ "$DESKTOP" != xfwm4 ]; then
        check "the second monitor's panel strip shows the aquarium" \
            above 0.01 "$(panel_pixels two 1280x$PANEL_HEIGHT+1024+$((720 - PANEL_HEIGHT)))"
    fi
fi
wait_focus "Monitor 1 (Primary)" || true
check "the primary display has the keys (got $(focused_name))" test "$(focused_name)" = "Monitor 1 (Primary)"

# One overlay call per display per tick: gone after 50 ticks.
wait_ticks 53
check "overlay off after 100 calls on two displays" test "$(status help)" = 0

# The menu opened on the second monitor shows its dialog there, on top.
open_menu $((1024 + 300)) 200 menu-second
choose_entry 7 $((1024 + 300)) 200   # Aquarium Settings
dlg=$(wait_visible '^Vantrel - Settings$')
check "Aquarium Settings shown" test -n "$dlg"
dx=$(xdotool getwindowgeometry "$dlg" | sed -n 's/.*Position: \([0-9-]*\),.*/\1/p')
check "the dialog is on the second monitor (x $dx)" test "$dx" -ge 1024
check "the dialog is above the second display window" stacked_above "$dlg" "$w2"
if with_wm; then
    wm_close "$dlg"
else
    focus "$w2"
fi

# A monitor that goes away leaves its window where it was; drawing goes on.
xrandr --output DUMMY1 --off
one_monitor() { xrandr --query >/dev/null; [ "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')" = 1 ]; }
until_true "$LIMIT" one_monitor || fail "the second monitor did not go away"
wait_ticks $(( $(status ticks) + 10 ))
check "still running with one monitor gone" kill -0 "$APP_PID"

if with_wm; then
    wm_close "$w2"
    wait_exit
    check "closing the second window exits with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0
else
    xdotool key Escape
    wait_exit
    check "Esc on the second display exits with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0
fi
check "nothing left behind ($(left_behind))" test -z "$(left_behind)"
check "no message box was shown ($(cat "$VANTREL_TEST_MESSAGES" 2>/dev/null))" \
    test ! -s "$VANTREL_TEST_MESSAGES"
echo "1 passed, 0 failed"
