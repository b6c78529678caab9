#!/usr/bin/env bash
# Message boxes shown for real (not recorded), on the desktop named by the
# third argument. One raised at start, with no dialog shown (an own picture
# that cannot be restored), stands above the aquarium, centred on the
# primary monitor. One raised by a dialog (Add Image in Custom Background
# with an empty .jpg, through the real file chooser) is modal for that
# dialog, above it, centred on it and focused; Enter dismisses it and the
# dialog answers clicks again. With two dialogs shown, a box belongs to
# the one the user works in. Every box carries the program's icon, a
# dialog's too (the dialogs have none of their own to pass on).
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_desktop
unset VANTREL_TEST_MESSAGES

PICS=$TEST_HOME/pictures
mkdir -p "$XDG_CACHE_HOME/vantrel" "$PICS"
: >"$PICS/empty.jpg"
printf '[Custom Images]\nOwnImage=1\nImageSum=1\nImageList0=%s\n' "$PICS/empty.jpg" \
    >"$XDG_CACHE_HOME/vantrel/VantrelSet.ini"

BOXES='^(Vantrel|Error|Prompt)$'
# Waits for a box; leaves it in BOX. A box is a window the manager takes:
# the file chooser's completion popup, untitled and so named after the
# program, is not one.
_box_found() {
    local w
    for w in $(xdotool search --onlyvisible --name "$BOXES" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: no' && BOX=$w && return 0
    done
    return 1
}
wait_box() { until_true "$LIMIT" _box_found; }
transient_for() { test "$(($(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p')))" = "$(($2))"; }
# Enter, as the user types it; true once the box has left the screen.
_box_shows() { xwininfo -id "$BOX" 2>/dev/null | grep -q IsViewable; }
dismiss_box() {
    xdotool key Return
    until_true "$LIMIT" not _box_shows
}
# The icon the manager draws in a title bar: a width and a height above
# zero, then at least that many pixels.
has_icon() {
    local values
    read -ra values <<<"$(xprop -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON = //p' | tr -d ,)"
    [ "${#values[@]}" -ge 3 ] && [ "${values[0]}" -gt 0 ] && [ "${values[1]}" -gt 0 ] &&
        [ "${#values[@]}" -ge $((2 + values[0] * values[1])) ]
}
# The WM checks: the box is modal and has the focus.
modal_and_focused() {
    grep -q _NET_WM_STATE_MODAL <(wm_state "$BOX") && wait_focus "$(xdotool getwindowname "$BOX")"
}

start_app
check "a box at start" wait_box
aquarium=$(window_id "^Monitor 1")
check "  ... belongs to the aquarium's window" transient_for "$BOX" "$aquarium"
check "  ... stands above it" stacked_above "$BOX" "$aquarium"
check "  ... centred on the primary monitor ($(window_box "$BOX"))" centred_on "$BOX" "$aquarium" 40
check "  ... with the program's icon" has_icon "$BOX"
shot start-box
if with_wm; then check "  ... modal and focused" modal_and_focused; fi
# The picture gives two boxes: the loader's, then the restore's.
check "Enter dismisses the loader's box" dismiss_box
check "the restore's box follows" wait_box
check "Enter dismisses it" dismiss_box
settle
check "no further box" not _box_found

open_dialog 9 '^Vantrel - Custom Backgrounds$' custom-background
dialog=$WID
add_image() {
    click_unit 7 112 55 11
    CHOOSER=$(wait_visible '^Select a file$')
    [ -n "$CHOOSER" ]
}
check "Add Image opens the file chooser" add_image
choose_file "$PICS/empty.jpg"
check "an empty .jpg raises a box" wait_box
check "  ... belonging to the dialog ($(xprop -id "$BOX" WM_TRANSIENT_FOR) of $dialog $(xdotool getwindowname "$(xprop -id "$BOX" WM_TRANSIENT_FOR | sed -n "s/.*# //p")" 2>/dev/null))" transient_for "$BOX" "$dialog"
check "  ... above it" stacked_above "$BOX" "$dialog"
check "  ... centred on it ($(window_box "$BOX") on $(window_box "$dialog"))" centred_on "$BOX" "$dialog" 40
check "  ... with the program's icon" has_icon "$BOX"
shot dialog-box
if with_wm; then check "  ... modal and focused" modal_and_focused; fi
check "Enter dismisses it" dismiss_box
check "the dialog answers clicks again" add_image
focus "$CHOOSER"
xdotool key Escape
wait_hidden '^Select a file$'
click_at $((X + 618 - 21)) $((Y + 15))   # the cross
check "the chooser and Custom Background close" wait_hidden '^(Select a file|Vantrel - Custom Backgrounds)$'


# With Aquarium Settings open too, the box of Remove on Custom Music's empty
# list belongs to Custom Music, the dialog the user works in.
open_dialog 7 '^Vantrel - Settings$' settings
open_dialog 8 '^Vantrel  - Custom Music$' custom-music
click_unit 71 114 58 11   # Remove
check "Remove on the empty list raises a box" wait_box
check "  ... belonging to Custom Music, not Settings" transient_for "$BOX" "$WID"
check "  ... with the program's icon" has_icon "$BOX"
check "  ... above it" stacked_above "$BOX" "$WID"
check "Enter dismisses it" dismiss_box
echo "1 passed, 0 failed"
