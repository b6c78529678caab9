#!/usr/bin/env bash
# The aquarium among other windows, on the desktop named by the third
# argument: the primary display window is the program's entry in the
# desktop's lists (its icon, its own class, whatever name the program was
# started under), so Alt+Tab away and back, and a round trip to another
# workspace, give the keys back to the aquarium with it above the panel.
# Under xfwm4 the xfce panel runs too.
source "$(dirname "$0")/lib.sh"
if ! with_wm; then echo "skipped: needs a window manager"; exit 77; fi
start_xvfb 1280x800
start_desktop
start_xfce_panel
start_other_window
# Started under another name, the program keeps its own class.
ln -s "$(realpath "$APP")" "$TEST_HOME/aquarium"
APP=$TEST_HOME/aquarium
start_app
wait_ticks 5

AQUARIUM="Monitor 1 (Primary)"
wid=$(window_id "^Monitor 1")
check "the class is the program's own ($(xprop -id "$wid" WM_CLASS))" \
    grep -q '= "vantrel", "Vantrel"$' <(xprop -id "$wid" WM_CLASS)
check "listed in the taskbar and pager ($(wm_state "$wid"))" not grep -q SKIP_ <(wm_state "$wid")
check "the program's icon, not the toolkit's" \
    test "$(xprop -id "$wid" _NET_WM_ICON | grep -c 'Icon (')" -ge 4
check "the aquarium has the keys at start" wait_focus "$AQUARIUM"

# The panel's strip over the bottom of the monitor shows the aquarium.
over_panel() {
    shot "$1"
    above 0.01 "$(panel_pixels "$1" 1280x$PANEL_HEIGHT+0+$((800 - PANEL_HEIGHT)))"
}

# Away to the second workspace and back: the focus returns to the aquarium.
xdotool set_desktop 1
check "on the second workspace the aquarium has lost the keys" wait_focus_not "$AQUARIUM"
xdotool set_desktop 0
check "back on the first workspace the aquarium has the keys" wait_focus "$AQUARIUM"
check "  ... F1 reaches it" f1_reaches_aquarium
check "  ... and it is above the panel" over_panel workspace-back

# Alt+Tab to the other window and back.
xdotool key alt+Tab
check "Alt+Tab goes to the other window" wait_focus "$OTHER_NAME"
check "  ... and F1 no longer reaches the aquarium" not f1_reaches_aquarium
xdotool key alt+Tab
check "Alt+Tab comes back to the aquarium" wait_focus "$AQUARIUM"
check "  ... F1 reaches it" f1_reaches_aquarium
check "  ... and it is above the panel" over_panel alt-tab-back

xdotool key Escape
wait_exit
check "Esc still ends the program with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0
echo "1 passed, 0 failed"
