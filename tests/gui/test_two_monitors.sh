#!/usr/bin/env bash
# Two monitors of different sizes and aspects: one window over each, titled
# in enumeration order, both drawing with the shared context.
source "$(dirname "$0")/lib.sh"
if ! start_dummy_xorg 1024x768 1280x720; then
    # Xorg needs root (or a console) to start; ordinary accounts skip this.
    if [ "$(id -u)" -ne 0 ]; then echo "skipped: Xorg with the dummy driver needs root"; exit 77; fi
    fail "Xorg with the dummy driver did not start"
fi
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

# Both draw the overlay from the lists built in the first context; each
# places it about its own centre.
shot two
check "overlay on the first display" above "$(white two 300x230+432+170)" 0.05
check "overlay on the second display" above "$(white two 300x230+$((1024 + 560))+150)" 0.05

# One overlay call per display per tick: gone after 50 ticks.
wait_ticks 53
check "overlay off after 100 calls on two displays" test "$(status help)" = 0

focus "$w2"
xdotool key Escape
wait_exit
check "Esc on the second display exits with 0 (got $EXIT_RC)" test "$EXIT_RC" = 0
echo "1 passed, 0 failed"
