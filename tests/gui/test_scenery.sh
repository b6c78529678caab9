#!/usr/bin/env bash
# Scenery on the screen: the bubble column brightens its region, and Ripple
# clicks distort the picture. Each picture is taken with the program held
# still at a given tick, so two runs that differ only in the one thing under
# test are compared pixel region against pixel region.
source "$(dirname "$0")/lib.sh"
start_xvfb 1280x800
SETTINGS_DIR=$XDG_CACHE_HOME/vantrel

# Reads the tick counter with shell builtins only, so the program can be
# stopped within the tick it has just drawn.
TICK=0
read_tick() {
    local key value
    TICK=0
    [ -f "$VANTREL_TEST_STATUS" ] || return 0
    while IFS='=' read -r key value; do [ "$key" = ticks ] && TICK=$value; done <"$VANTREL_TEST_STATUS"
    return 0
}
until_tick() {
    while :; do
        read_tick
        [ "$TICK" -ge "$1" ] && return 0
        kill -0 "$APP_PID" 2>/dev/null || fail "program ended early"
    done
}
# Holds the program at tick N, takes the screen and ends the run.
shot_at_tick() {
    until_tick "$1"
    kill -STOP "$APP_PID"
    shot "$2"
    kill -CONT "$APP_PID"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}
fresh_settings() {
    rm -rf "$SETTINGS_DIR" "$VANTREL_TEST_STATUS"
    mkdir -p "$SETTINGS_DIR"
    printf '[Aquarium Settings]\nQIPAONUM=%s\n' "$1" >"$SETTINGS_DIR/VantrelSet.ini"
}
changed() { compare -metric AE -fuzz 15% "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" -crop "$3" null: 2>&1 || true; }

# The column rises above the emitter at about x 580 (border excluded).
COLUMN=120x660+520+100
fresh_settings 0
start_app
shot_at_tick 110 bubbles-off
fresh_settings 1000
start_app
shot_at_tick 110 bubbles-on
off=$(mean bubbles-off $COLUMN)
on=$(mean bubbles-on $COLUMN)
check "bubble column brighter with bubbles on ($off -> $on)" above "$on" "$(awk -v a="$off" 'BEGIN { print a + 0.01 }')"

# Ripple: the same run with and without three clicks.
ripple_run() {
    fresh_settings 500
    start_app
    until_tick 105
    local wid
    wid=$(window_id "^Monitor 1")
    focus "$wid"
    xdotool key F4
    read_tick
    until_tick $((TICK + 2))
    [ "$1" = clicks ] && for p in "640 400" "250 200" "1000 600"; do xdotool mousemove $p click 1; done
    shot_at_tick 150 "ripple-$1"
}
ripple_run none
ripple_run clicks
n=$(changed ripple-none ripple-clicks 1240x760+20+20)
check "ripple clicks change at least 50000 pixels (changed $n)" test "$n" -ge 50000
echo "1 passed, 0 failed"
