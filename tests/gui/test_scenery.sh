#!/usr/bin/env bash
# Scenery on the screen: the bubble column brightens its region, and a
# Ripple click distorts the picture around the click. Each picture is the
# program's own frame of a given tick (the test capture), so two runs that
# differ only in the one thing under test are compared pixel region against
# pixel region.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x800
SETTINGS_DIR=$XDG_CACHE_HOME/vantrel

# Starts the program to write its frame of tick N as NAME.ppm.
start_capturing() {
    rm -f "$ARTIFACTS/$2.ppm"
    VANTREL_TEST_CAPTURE=$ARTIFACTS/$2.ppm VANTREL_TEST_CAPTURE_TICK=$1 start_app
}
# Waits for the frame NAME.ppm and ends the run.
end_with_frame() {
    until_true "$LIMIT" test -f "$ARTIFACTS/$1.ppm" || true
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    check "frame written ($1)" test -f "$ARTIFACTS/$1.ppm"
}
frame_mean() { convert "$ARTIFACTS/$1.ppm" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }
# Settings with N bubbles, then the further lines given. The built-in
# pictures take turns by the clock, every ten seconds by default, which a
# busy machine reaches before the frame: the longest interval keeps the
# first picture in every run.
fresh_settings() {
    rm -rf "$SETTINGS_DIR" "$VANTREL_TEST_STATUS"
    mkdir -p "$SETTINGS_DIR"
    { printf '[Aquarium Settings]\nQIPAONUM=%s\nHjImageTime=9999\n' "$1"; printf '%s\n' "${2:-}"; } >"$SETTINGS_DIR/VantrelSet.ini"
}
changed() { compare -metric AE -fuzz 15% "$ARTIFACTS/$1.ppm" "$ARTIFACTS/$2.ppm" -crop "$3" null: 2>&1 || true; }

# The column rises above the emitter at about x 580 (border excluded). No
# fish, so the frames differ only in what is under test.
COLUMN=120x660+520+100
fresh_settings 0 "$(no_fish)"
start_capturing 110 bubbles-off
end_with_frame bubbles-off
fresh_settings 1000 "$(no_fish)"
start_capturing 110 bubbles-on
end_with_frame bubbles-on
off=$(frame_mean bubbles-off $COLUMN)
on=$(frame_mean bubbles-on $COLUMN)
check "bubble column brighter with bubbles on ($off -> $on)" above "$on" "$(awk -v a="$off" 'BEGIN { print a + 0.01 }')"

# The densest fog (setting 0, density 0.02, exponential, black) leaves the
# background picture, 99 units in front of the eye, at e^(-0.02 x 99) = 0.138
# of its brightness.
fresh_settings 0 "$(printf 'FOGNONGDU=0\n'; no_fish)"
start_capturing 110 fog
end_with_frame fog
WATER=400x150+40+20
clear=$(frame_mean bubbles-off $WATER)
fogged=$(frame_mean fog $WATER)
check "dense fog dims the picture to 0.138 ($clear -> $fogged)" \
    awk -v a="$clear" -v b="$fogged" 'BEGIN { r = b / a; exit !(r > 0.118 && r < 0.158) }'

# Ripple: the same run with and without one click near the top left. The
# wave starts under the pointer: the pixels around the click move, while the
# bottom left (where a click counted from the wrong edge would start it) and
# the far right stay as they were. The click comes after tick 107, so by the
# frame of tick 160 its wave has run at most 53 frames and reaches neither.
ripple_run() {
    fresh_settings 500
    start_capturing 160 "ripple-$1"
    wait_ticks 105
    local wid
    wid=$(window_id "^Monitor 1")
    focus "$wid"
    xdotool key F4
    wait_ticks $(( $(status ticks) + 2 ))
    [ "$1" = click ] && xdotool mousemove 160 70 click 1
    check "the click came before the frame (tick $(status ticks))" test "$(status ticks)" -lt 160
    end_with_frame "ripple-$1"
}
ripple_run none
ripple_run click
n=$(changed ripple-none ripple-click 600x300+0+0)
check "pixels around the click moved ($n)" test "$n" -ge 2000
n=$(changed ripple-none ripple-click 400x100+0+700)
check "the bottom left stayed ($n pixels moved)" test "$n" -eq 0
n=$(changed ripple-none ripple-click 300x300+960+480)
check "the far right stayed ($n pixels moved)" test "$n" -eq 0
echo "1 passed, 0 failed"
