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

# Which of our pictures the screen's open water shows (see water_code).
water() { water_now; }
# Samples the water until the pictures in turn number N and a blend of two
# was seen (slow samples on a busy machine may miss a fade, never all of
# them), or for N ticks of the program with "ticks N"; leaves the samples in SEEN and the pictures in
# turn, repeats dropped, in TURNS.
watch_water() {
    SEEN="" TURNS=""
    local last="" w until=""
    [ "$1" = ticks ] && until=$(( $(status ticks) + $2 ))
    local deadline=$((SECONDS + LIMIT))
    while [ "$SECONDS" -lt "$deadline" ]; do
        w=$(water)
        SEEN="$SEEN $w"
        [ "${w%\~}" != "$last" ] && TURNS="$TURNS${w%\~}" && last=${w%\~}
        if [ -n "$until" ]; then [ "$(status ticks)" -ge "$until" ] && break
        else [ "${#TURNS}" -ge "$1" ] && [[ $SEEN == *"~"* ]] && break; fi
    done
    echo "water:$SEEN"
}
water_is() { [ "$(water | tr -d '~')" = "$1" ]; }
# Waits for the water to show picture P (R, G, B or -).
wait_water() { until_true "$LIMIT" water_is "$1"; }
section_keys() { sed -n '/^\[Custom Images\]/,/^\[/p' "$SETTINGS" | sed -n 's/=.*//p' | tr '\n' ' '; }

start_app
wait_ticks 5
watch_water 4
check "restored in Repeat All: green, blue, red in turn ($TURNS)" grep -q "^GBRG" <<<"$TURNS"
check "  ... with a cross-fade" grep -q "~" <<<"$SEEN"

NAME='^Vantrel - Custom Backgrounds$'
open_dialog 9 "$NAME" first
shot custom-background
# Row i of the list, in the middle of its path.
click_row() { click_at $((X + 300)) $((Y + 101 + 23 * $1)); settle; }

# The longest interval, so only a click changes the picture from here on:
# a picture that comes by the timer comes hours later.
click_unit 265 112 18 12
xdotool key ctrl+a type 9999
click_unit 8 4 9 10   # Use your own image: off
check "own pictures off: the built-in picture is back" wait_water -
click_row 0
check "a click on the red row shows red without waiting" wait_water R
watch_water ticks 40
check "  ... and red stays ($TURNS)" test "$TURNS" = R

click_unit 169 112 55 11   # Remove All
check "an emptied list brings the built-in picture back" wait_water -
click_unit 83 112 65 11    # Remove
says() { grep -qx "$1" <(messages); }
check "Remove on the empty list says so" until_true "$LIMIT" says "Prompt|The list is empty"

# Add Image through the real file chooser: the path typed, then Enter.
choose() {
    click_unit 7 112 55 11
    choose_file "$1"
    wait_hidden '^Select a file$' || fail "the file chooser stayed open"
    settle
    # The picture is made away from the frame loop; its row (or its
    # message) comes when it is done.
    until_true "$LIMIT" pictures_made || fail "the picture was never made"
}
choose "$PICS/fake.jpg"
refused() { grep -q "^Vantrel|纹理加载失败：." <(messages); }
until_true "$LIMIT" refused || true
check "a text file named .jpg is refused with the decoder's reason ($(messages | tail -n 1))" refused
choose "$PICS/blue.bmp"
check "  ... a real picture is taken without a message" test "$(messages | grep -c .)" = 2
click_unit 8 4 9 10   # Use your own image: on
check "own pictures on again: the added picture shows" wait_water B
shot custom-background-added

# The cross hides it and saves; the older rows' keys stay, as they always did.
click_at $((X + 618 - 21)) $((Y + 15))
check "the cross hides it" wait_hidden "$NAME"
keys=$(section_keys)
check "closing saves the keys in order ($keys)" test "$keys" = \
    "RandomImage CycImage RepeatImage OwnImage ImageTime ImageSum ImageList0 ImageList1 ImageList2 CurImageNo "
check "  ... the interval as typed" grep -qx "ImageTime=9999" "$SETTINGS"
check "  ... one row" grep -qx "ImageSum=1" "$SETTINGS"

# Exit from the menu with the dialog open: the list changed since closing is kept.
open_dialog 9 "$NAME" again
click_unit 94 6 10 9   # Repeat One
open_menu 300 200 menu-exit
choose_entry 10 300 200
wait_exit
check "Exit ends the program" test "$EXIT_RC" = 0
check "the end saved the mode" grep -qx "RepeatImage=1" "$SETTINGS"
check "  ... and kept the list" grep -qx "ImageList0=$PICS/blue.bmp" "$SETTINGS"

start_app
wait_ticks 5
check "the next start shows the kept picture" wait_water B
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
check "an eleventh picture is refused" until_true "$LIMIT" says "Vantrel|The maximum number of background is: 10"
