#!/usr/bin/env bash
# Scenery on the screen: the bubble column brightens its region, and Ripple
# clicks distort the picture. Each picture is the program's own frame of a
# given tick (the test capture), so two runs that differ only in the one
# thing under test are compared pixel region against pixel region.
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
# The built-in pictures take turns by the clock, every ten seconds by
# default, which a busy machine reaches before the frame: the longest
# interval keeps the first picture in every run.
fresh_settings() {
    rm -rf "$SETTINGS_DIR" "$VANTREL_TEST_STATUS"
    mkdir -p "$SETTINGS_DIR"
    printf '[Aquarium Settings]\nQIPAONUM=%s\nHjImageTime=9999\n' "$1" >"$SETTINGS_DIR/VantrelSet.ini"
}
changed() { compare -metric AE -fuzz 15% "$ARTIFACTS/$1.ppm" "$ARTIFACTS/$2.ppm" -crop "$3" null: 2>&1 || true; }

# The column rises above the emitter at about x 580 (border excluded).
COLUMN=120x660+520+100
fresh_settings 0
start_capturing 110 bubbles-off
end_with_frame bubbles-off
fresh_settings 1000
start_capturing 110 bubbles-on
end_with_frame bubbles-on
off=$(frame_mean bubbles-off $COLUMN)
on=$(frame_mean bubbles-on $COLUMN)
check "bubble column brighter with bubbles on ($off -> $on)" above "$on" "$(awk -v a="$off" 'BEGIN { print a + 0.01 }')"

# Ripple: the same run with and without three clicks.
ripple_run() {
    fresh_settings 500
    start_capturing 150 "ripple-$1"
    wait_ticks 105
    local wid
    wid=$(window_id "^Monitor 1")
    focus "$wid"
    xdotool key F4
    wait_ticks $(( $(status ticks) + 2 ))
    # One command for the three clicks: on a busy machine each command
    # started costs ticks.
    [ "$1" = clicks ] && xdotool mousemove 640 400 click 1 mousemove 250 200 click 1 mousemove 1000 600 click 1
    check "the clicks came before the frame (tick $(status ticks))" test "$(status ticks)" -lt 150
    end_with_frame "ripple-$1"
}
ripple_run none
ripple_run clicks
n=$(changed ripple-none ripple-clicks 1240x760+20+20)
check "ripple clicks change at least 50000 pixels (changed $n)" test "$n" -ge 50000
echo "1 passed, 0 failed"
