#!/usr/bin/env bash
# Custom Background in the real program, with flat red, green and blue
# pictures (PNG, JPEG, BMP) made here. A restored list in Repeat All every
# second shows green, blue, red in turn with a cross-fade, the dialog still
# hidden. In the dialog: own pictures off brings the built-in picture back;
# a click on the red row shows red at once; Remove All, then Remove; a
# picture through the real file chooser, a file that only pretends to be a
# picture. Closing saves the keys in order, Exit with the dialog open keeps
# the list, and the next start shows it. A damaged section with ten
# pictures starts cleanly and an eleventh is refused.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_desktop

SETTINGS=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
PICS=$TEST_HOME/pictures
mkdir -p "$XDG_CACHE_HOME/vantrel" "$PICS"
convert -size 64x64 xc:red "$PICS/red.png"
convert -size 64x64 xc:lime "$PICS/green.jpg"
convert -size 64x64 xc:blue "$PICS/blue.bmp"
echo "not a picture" >"$PICS/fake.jpg"
no_fish() { echo "[Fish Number]"; for s in $(seq 0 149); do echo "Fish$s=0"; done; }
{
    no_fish
    cat <<INI
[Custom Images]
RandomImage=0
CycImage=1
RepeatImage=0
OwnImage=1
ImageTime=1
ImageSum=3
ImageList0=$PICS/red.png
ImageList1=$PICS/green.jpg
ImageList2=$PICS/blue.bmp
INI
} >"$SETTINGS"

# The open water above the dialog and right of the help text: which of our
# pictures the screen shows (see water_of).
water() { import -window root png:- | water_of png:-; }
# Samples the water N times, 0.2 s apart; leaves the samples in SEEN and
# the pictures in turn, repeats dropped, in TURNS.
watch_water() {
    SEEN="" TURNS=""
    local last="" w
    for _ in $(seq 1 "$1"); do
        w=$(water)
        SEEN="$SEEN $w"
        [ "${w%\~}" != "$last" ] && TURNS="$TURNS${w%\~}" && last=${w%\~}
        sleep 0.2
    done
    echo "water:$SEEN"
}
# Waits up to N samples for the water to show picture P (R, G, B or -).
wait_water() {
    for _ in $(seq 1 "$1"); do [ "$(water | tr -d '~')" = "$2" ] && return 0; sleep 0.2; done
    return 1
}
messages() { cat "$VANTREL_TEST_MESSAGES" 2>/dev/null || true; }
section_keys() { sed -n '/^\[Custom Images\]/,/^\[/p' "$SETTINGS" | sed -n 's/=.*//p' | tr '\n' ' '; }

start_app
wait_ticks 5
watch_water 25
check "restored in Repeat All: green, blue, red in turn ($TURNS)" grep -q "^GBRG" <<<"$TURNS"
check "  ... with a cross-fade" grep -q "~" <<<"$SEEN"

NAME='^Vantrel - Custom Backgrounds$'
open_dialog 9 "$NAME" first
shot custom-background
# Row i of the list, in the middle of its path.
click_row() { xdotool mousemove $((X + 300)) $((Y + 101 + 23 * $1)) sleep 0.1 click 1 sleep 0.4; }

# A long interval, so only a click changes the picture from here on.
click_unit 265 112 18 12
xdotool key ctrl+a type 30
click_unit 8 4 9 10   # Use your own image: off
check "own pictures off: the built-in picture is back" wait_water 10 -
click_row 0
check "a click on the red row shows red without waiting" wait_water 10 R
watch_water 10
check "  ... and red stays ($TURNS)" test "$TURNS" = R

click_unit 169 112 55 11   # Remove All
check "an emptied list brings the built-in picture back" wait_water 10 -
click_unit 83 112 65 11    # Remove
check "Remove on the empty list says so" grep -qx "Prompt|The list is empty" <(messages)

# Add Image through the real file chooser: the path typed, then Enter.
choose() {
    click_unit 7 112 55 11
    choose_file "$1"
    xdotool sleep 1
}
choose "$PICS/fake.jpg"
check "a text file named .jpg is refused with the decoder's reason ($(messages | tail -n 1))" \
    grep -q "^Vantrel|纹理加载失败：." <(messages)
choose "$PICS/blue.bmp"
check "  ... a real picture is taken without a message" test "$(messages | grep -c .)" = 2
click_unit 8 4 9 10   # Use your own image: on
check "own pictures on again: the added picture shows" wait_water 10 B
shot custom-background-added

# The cross hides it and saves; the older rows' keys stay, as they always did.
xdotool mousemove $((X + 618 - 21)) $((Y + 15)) sleep 0.1 click 1 sleep 0.4
check "the cross hides it" test -z "$(xdotool search --onlyvisible --name "$NAME" || true)"
keys=$(section_keys)
check "closing saves the keys in order ($keys)" test "$keys" = \
    "RandomImage CycImage RepeatImage OwnImage ImageTime ImageSum ImageList0 ImageList1 ImageList2 CurImageNo "
check "  ... the interval as typed" grep -qx "ImageTime=30" "$SETTINGS"
check "  ... one row" grep -qx "ImageSum=1" "$SETTINGS"

# Exit from the menu with the dialog open: the list changed since closing is kept.
open_dialog 9 "$NAME" again
click_unit 94 6 10 9   # Repeat One
open_menu 300 200 menu-exit
xdotool mousemove 360 $((200 + 40 * 9 + 22)) sleep 0.2 click 1
wait_exit
check "Exit ends the program" test "$EXIT_RC" = 0
check "the end saved the mode" grep -qx "RepeatImage=1" "$SETTINGS"
check "  ... and kept the list" grep -qx "ImageList0=$PICS/blue.bmp" "$SETTINGS"

start_app
wait_ticks 5
check "the next start shows the kept picture" wait_water 10 B
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# A damaged section, CRLF line ends: a count far past the rows, a missing
# file, a file that is no picture, then ten pictures.
rm -f "$VANTREL_TEST_MESSAGES"
{
    no_fish
    printf '[Custom Images]\nOwnImage=1\nImageTime=x\nImageSum=2000000000\nCurImageNo=-9\n'
    printf 'ImageList0=%s\nImageList1=%s\n' "$PICS/missing.png" "$PICS/fake.jpg"
    for i in $(seq 2 11); do printf 'ImageList%d=%s\n' "$i" "$PICS/red.png"; done
} | sed 's/$/\r/' >"$SETTINGS"
start_app
wait_ticks 10
check "the damaged section starts cleanly, the broken file reported ($(messages | tr '\n' ';'))" \
    test "$(messages | tr '\n' ';')" = "Error|Failed to load texture;Vantrel|($PICS/fake.jpg)image loading error.;"
open_dialog 9 "$NAME" ten
choose "$PICS/green.jpg"
check "an eleventh picture is refused" grep -qx "Vantrel|The maximum number of background is: 10" <(messages)
