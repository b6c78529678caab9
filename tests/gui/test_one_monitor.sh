#!/usr/bin/env bash
# One monitor, on the desktop named by the third argument: the window over
# the whole monitor (panel included), the help overlay's life, keys without
# a click, the popup menu, a dialog above the aquarium, a second instance,
# and the ways out.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x800
start_desktop
if with_wm; then
    check "the panel shows before the aquarium starts" \
        above "$(panel_pixels desktop 1280x$PANEL_HEIGHT+0+$((800 - PANEL_HEIGHT)))" 0.9
fi
start_app
wait_ticks 5

wid=$(window_id "^Monitor 1")
check "window titled Monitor 1 (Primary)" test "$(xdotool getwindowname "$wid")" = "Monitor 1 (Primary)"
geom=$(xdotool getwindowgeometry "$wid" | tr -d '\n')
check "window covers the monitor ($geom)" grep -q "Position: 0,0.*Geometry: 1280x800" <<<"$geom"
check "settings file created" grep -q "^QIPAONUM=500" "$XDG_CACHE_HOME/vantrel/VantrelSet.ini"
check "only the display window is shown ($(visible_windows | tr '\n' ';'))" \
    test "$(visible_windows)" = "Monitor 1 (Primary)"
if with_wm; then
    state=$(wm_state "$wid")
    check "full screen state" grep -q _NET_WM_STATE_FULLSCREEN <<<"$state"
    check "listed in the taskbar and pager" not grep -q SKIP_ <<<"$state"
fi

# The overlay sits right of the centre, above the middle.
OVERLAY=360x230+560+180
shot overlay-on
check "help overlay shown at start" above "$(white overlay-on $OVERLAY)" 0.05
if with_wm; then
    check "the panel's strip shows the aquarium" \
        above 0.01 "$(panel_pixels overlay-on 1280x$PANEL_HEIGHT+0+$((800 - PANEL_HEIGHT)))"
fi

# A second start ends at once with 0 and leaves the first running.
rc=0; timeout "$LIMIT" "$APP" >/dev/null 2>&1 || rc=$?
check "second instance exits with 0 (got $rc)" test "$rc" = 0
check "first instance still runs" kill -0 "$APP_PID"
# The lock sits beside the settings it guards: another home over the same
# private folder is a second instance too.
rc=0; HOME=$TEST_HOME/other-home timeout "$LIMIT" "$APP" >/dev/null 2>&1 || rc=$?
check "second instance from another home exits with 0 (got $rc)" test "$rc" = 0
check "first instance still runs" kill -0 "$APP_PID"

# 100 overlay calls with one display: gone by tick 102.
wait_ticks 103
check "overlay switched off after 100 calls" test "$(status help)" = 0
shot overlay-off
check "overlay gone from the screen" above 0.01 "$(white overlay-off $OVERLAY)"

# Keys reach the aquarium without a click: it took the focus when shown.
check "the display window has the focus (got $(focused_name))" test "$(focused_name)" = "Monitor 1 (Primary)"
xdotool key F1
check "F1 shows the overlay again" status_becomes help 1
shot overlay-f1
check "overlay drawn again" above "$(white overlay-f1 $OVERLAY)" 0.05

# Tool keys change tool and cursor.
press_tool() {
    xdotool key "$1"
    status_becomes tool "$2" cursor "$3" || true
    local got="$(status tool):$(status cursor)"
    check "$1 makes tool $2 with cursor $3 (got $got)" test "$got" = "$2:$3"
}
for row in "F3 1035 158" "F4 1045 234" "F5 1037 167" "F6 1038 169" "F7 1043 0" "F2 1036 163"; do
    press_tool $row
done

# The right click opens the owner-drawn menu: ten 135 x 40 entries.
open_menu 300 200 menu
check "menu entry drawn at the click" flat_colour menu 100x4+330+202 231,231,235
check "menu grey strip on the left" flat_colour menu 3x4+301+202 219,216,209
check "menu ends 400 pixels down" flat_colour menu 100x4+330+594 231,231,235
check "nothing drawn below the menu" not flat_colour menu 100x4+330+602 231,231,235
# Choosing an entry: Touch Fish, the second entry.
choose_entry 2 300 200
check "Touch Fish chosen from the menu" status_becomes tool 1035
shot after-menu
# The keys still reach the aquarium once the menu is gone.
press_tool F6 1038 169
press_tool F3 1035 158

# A dialog command shows its dialog above the aquarium with the focus, and
# gives the tool in use before back.
open_menu 300 200 menu-settings
choose_entry 7 300 200   # Aquarium Settings
dlg=$(wait_visible '^Vantrel - Settings$')
check "Aquarium Settings shown" test -n "$dlg"
status_becomes tool 1035 || true
check "the tool in use before is back (got $(status tool))" test "$(status tool)" = 1035
check "nothing else shown ($(visible_windows | tr '\n' ';'))" \
    test "$(visible_windows | tr '\n' ';')" = "Monitor 1 (Primary);Vantrel - Settings;"
check "the dialog is above the display window" stacked_above "$dlg" "$wid"
wait_focus "Vantrel - Settings" || true
check "the dialog has the focus (got $(focused_name))" test "$(focused_name)" = "Vantrel - Settings"
shot dialog
if with_wm; then
    # Closed by the manager's close command, the dialog hides and the keys
    # are the aquarium's again.
    wm_close "$dlg"
    wait_hidden '^Vantrel - Settings$' || true
    check "the dialog closes" test "$(visible_windows)" = "Monitor 1 (Primary)"
    press_tool F6 1038 169
else
    # Esc hides the dialog; with no manager to hand the focus back, the
    # program gives the keys back to the aquarium itself.
    xdotool key Escape
    wait_hidden '^Vantrel - Settings$' || true
    check "Esc hides the dialog" test "$(visible_windows)" = "Monitor 1 (Primary)"
    press_tool F6 1038 169
fi

# Esc ends the program with 0.
xdotool key Escape
wait_exit
check "Esc exits with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0
check "nothing left behind ($(left_behind))" test -z "$(left_behind)"

# Exit from the menu ends a new run with 0 too.
start_app
wait_ticks 10
open_menu 310 210 menu-exit
choose_entry 10 310 210   # Exit
wait_exit
check "Exit from the menu exits with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0

if with_wm; then
    # The manager's close command on the display window ends the program as
    # Exit does.
    start_app
    wait_ticks 10
    wm_close "$(window_id "^Monitor 1")"
    wait_exit
    check "closing the display window exits with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0
    check "nothing left behind ($(left_behind))" test -z "$(left_behind)"
fi
check "no message box was shown ($(cat "$VANTREL_TEST_MESSAGES" 2>/dev/null))" \
    test ! -s "$VANTREL_TEST_MESSAGES"
echo "1 passed, 0 failed"
