#!/usr/bin/env bash
# The skinned dialogs in the real program: each opens from the menu with its
# title painted in blue on the band, moves when its band is dragged, closes
# by its cross, and answers Esc and Enter its own way; About opens from
# Settings. The link hands its address, as one argument, to the opener on
# PATH, and without one says so. Esc or a click beside the menu closes it.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_desktop

# A fake opener first on PATH records what it is given.
mkdir -p "$TEST_HOME/bin" "$TEST_HOME/nobin"
cat >"$TEST_HOME/bin/xdg-open" <<'SH'
#!/bin/sh
{ echo "$#"; for a in "$@"; do echo "$a"; done; } >"$HOME/opened"
SH
chmod +x "$TEST_HOME/bin/xdg-open"
# Starts the program with PATH set to $1 (for the program alone).
start_app_with_path() {
    rm -f "$VANTREL_TEST_STATUS"
    PATH="$1" "$APP" >"$TEST_HOME/app.log" 2>&1 &
    APP_PID=$!
}
start_app_with_path "$TEST_HOME/bin:$PATH"
wait_ticks 5

visible() { test -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)"; }
geometry() { xdotool getwindowgeometry "$1" 2>/dev/null | tr -d '\n' | sed 's/.*Position: \([-0-9]*\),\([-0-9]*\).*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/'; }

# Opens the menu's entry N (1..10) and waits for the window named NAME.
choose() {
    local entry=$1 name=$2
    open_menu 300 200 "menu-$entry"
    choose_entry "$entry" 300 200
    WID=$(wait_visible "$name")
    [ -n "$WID" ] || { shot "no-dialog-$entry"; fail "entry $entry did not show $name"; }
    read -r X Y W H <<<"$(geometry "$WID")"
    wait_painted "$X" "$Y"
}

# Pixels of exactly the title colour in the band's title area.
title_pixels() {
    convert "$ARTIFACTS/$1.png" -crop "220x18+$((X + $2))+$((Y + 8))" +repage -fill black +opaque 'rgb(0,0,210)' \
        -fill white -opaque 'rgb(0,0,210)' -format '%[fx:round(mean*w*h)]' info:
}
# True when picture NAME shows more than 40 of them (their count in n).
title_over() { n=$(title_pixels "$1" "$2"); [ "$n" -gt 40 ]; }

# True when the window is at X, Y.
at() { [ "$(geometry "$WID" | cut -d' ' -f1-2)" = "$1 $2" ]; }
# Drags the band 100 pixels sideways (left when the window would leave the
# screen) and 60 down, then checks where it went. Each step waits for the
# window to follow the pointer (or for the program to have handled it).
drag_check() {
    local bx=$((X + W / 2)) by=$((Y + 12)) dx=100
    [ $((X + W + 100)) -gt 1600 ] && dx=-100
    xdotool mousemove $bx $by mousedown 1
    settle
    xdotool mousemove $((bx + dx / 2)) $((by + 30))
    until_true "$LIMIT" at $((X + dx / 2)) $((Y + 30)) || true
    xdotool mousemove $((bx + dx)) $((by + 60))
    until_true "$LIMIT" at $((X + dx)) $((Y + 60)) || true
    xdotool mouseup 1
    settle
    local nx ny
    read -r nx ny _ _ <<<"$(geometry "$WID")"
    check "$1: the band drags the window by $dx,60 (from $X,$Y to $nx,$ny)" \
        test "$nx,$ny" = "$((X + dx)),$((Y + 60))"
    X=$nx Y=$ny
}

# Clicks the cross at the right end of the close bar.
click_cross() { click_at $((X + W - 21)) $((Y + 15)); }

key_to() { focus "$WID"; xdotool key "$1"; settle; }

# Name on the band, title x, size: every dialog of the menu.
while read -r entry titlex w h name; do
    name=${name//_/ }
    choose "$entry" "^$name\$"
    check "$name: window size ${w}x$h (got ${W}x$H)" test "${W}x$H" = "${w}x$h"
    # A loaded machine may paint the band a moment after the window maps.
    shot_until "dialog-$entry" title_over "dialog-$entry" "$titlex" || true
    check "$name: title painted in RGB(0, 0, 210) ($n pixels)" above "$n" 40
    drag_check "$name"
    click_cross
    check "$name: the cross closes it" wait_hidden "^$name\$"
done <<'TABLE'
6 60 520 570 Vantrel_-_Add/Delete_Fish
7 50 1276 540 Vantrel_-_Settings
8 50 626 328 Vantrel__-_Custom_Music
9 50 618 316 Vantrel_-_Custom_Backgrounds
TABLE

# Esc and Enter: entry, window name, what Enter does, what Esc does.
while read -r entry name enter esc; do
    name=${name//_/ }
    choose "$entry" "^$name\$"
    key_to Return
    if [ "$enter" = closes ]; then
        check "$name: Enter closes it" wait_hidden "^$name\$"
        choose "$entry" "^$name\$"
    else
        check "$name: Enter leaves it open" visible "^$name\$"
    fi
    key_to Escape
    check "$name: Esc closes it" wait_hidden "^$name\$"
    check "$name: Esc went no further (the program runs)" kill -0 "$APP_PID"
done <<'TABLE'
6 Vantrel_-_Add/Delete_Fish closes closes
7 Vantrel_-_Settings closes closes
8 Vantrel__-_Custom_Music stays closes
9 Vantrel_-_Custom_Backgrounds stays closes
TABLE

# About, from the Settings dialog's "about" picture: the cross, Esc and Enter.
choose 7 "^Vantrel - Settings\$"
SX=$X SY=$Y SWID=$WID
for how in cross Escape Return; do
    click_at $((SX + 4 + 1204 + 26)) $((SY + 26 + 490 + 8))
    WID=$(wait_visible '^About$')
    read -r X Y W H <<<"$(geometry "$WID")"
    wait_painted "$X" "$Y"
    if [ "$how" = cross ]; then
        check "About: window size 442x270 (got ${W}x$H)" test "${W}x$H" = 442x270
        shot about
        n=$(title_pixels about 60)
        check "About: title painted in RGB(0, 0, 210) ($n pixels)" above "$n" 20
        drag_check About
        click_cross
    else
        key_to "$how"
    fi
    check "About: $how closes it" wait_hidden '^About$'
done

# The link: the opener gets exactly one argument, the address.
WID=$SWID X=$SX Y=$SY
click_at $((X + 4 + 14 + 10)) $((Y + 26 + 488 + 5))
until_true "$LIMIT" test -s "$HOME/opened" || true
check "the opener ran once with one argument" test "$(head -n 1 "$HOME/opened" 2>/dev/null)" = 1
check "its argument is the README's address" grep -qx "file://.*/README.md" "$HOME/opened"

# The menu: Esc closes it and nothing else, and so does a click beside it;
# neither chooses anything.
key_to Escape
tool=$(status tool)
focus "$(window_id '^Monitor 1')"
open_menu 300 200 menu-esc
xdotool key Escape
check "Esc closes the menu" shot_until menu-after-esc not flat_colour menu-after-esc 100x4+330+202 231,231,235
check "Esc in the menu leaves the program running" kill -0 "$APP_PID"
open_menu 300 200 menu-outside
click_at 900 700 3
check "a click outside closes the menu" shot_until menu-after-outside not flat_colour menu-after-outside 100x4+330+202 231,231,235
wait_ticks $(( $(status ticks) + 2 ))
check "closing the menu chose nothing (tool $(status tool))" test "$(status tool)" = "$tool"

# Without an opener on PATH the link says it cannot open the address.
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
start_app_with_path "$TEST_HOME/nobin"
wait_ticks 5
choose 7 "^Vantrel - Settings\$"
click_at $((X + 4 + 14 + 10)) $((Y + 26 + 488 + 5))
until_true "$LIMIT" grep -q "Unable to open hyperlink" "$VANTREL_TEST_MESSAGES" 2>/dev/null || true
check "no opener: the failure is reported" grep -q "Unable to open hyperlink:" "$VANTREL_TEST_MESSAGES"
check "no opener: with the reason" grep -q "There is no application associated" "$VANTREL_TEST_MESSAGES"
echo "1 passed, 0 failed"
