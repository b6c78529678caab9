# Shared steps of the GUI tests: a private home, a virtual X server, the real
# program, and waits on its tick counter (never on wall-clock time alone).
set -euo pipefail
APP=$1
ARTIFACTS=$2
mkdir -p "$ARTIFACTS"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xserver.sh"

TEST_HOME=$(mktemp -d /tmp/vantrel-gui.XXXXXX)
export HOME=$TEST_HOME XDG_CACHE_HOME=$TEST_HOME/cache
export VANTREL_TEST_STATUS=$TEST_HOME/status VANTREL_TEST_MESSAGES=$TEST_HOME/messages
APP_PID=""

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    stop_xserver
    rm -rf "$TEST_HOME"
}
trap cleanup EXIT

not() { ! "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

start_app() {
    "$APP" >"$TEST_HOME/app.log" 2>&1 &
    APP_PID=$!
}

status() { sed -n "s/^$1=//p" "$VANTREL_TEST_STATUS" 2>/dev/null || true; }

# Waits until the program has run at least N ticks (30 s at most).
wait_ticks() {
    local want=$1
    for _ in $(seq 1 300); do
        local t; t=$(status ticks)
        [ -n "$t" ] && [ "$t" -ge "$want" ] && return 0
        kill -0 "$APP_PID" 2>/dev/null || fail "program ended early"
        sleep 0.1
    done
    fail "no tick $want"
}

# Waits for the program to end by itself; its exit code lands in EXIT_RC.
wait_exit() {
    EXIT_RC="still-running"
    for _ in $(seq 1 100); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            EXIT_RC=0; wait "$APP_PID" || EXIT_RC=$?
            APP_PID=""; return 0
        fi
        sleep 0.1
    done
}

window_id() { xdotool search --name "$1" 2>/dev/null | head -n 1 || true; }

focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

shot() { import -window root "$ARTIFACTS/$1.png"; }

# Mean brightness (0..1) of a region WxH+X+Y of a screenshot.
mean() { convert "$ARTIFACTS/$1.png" -crop "$2" +repage -colorspace Gray -format '%[fx:mean]' info:; }

# Fraction (0..1) of the region's pixels that are white (every channel above
# 97 %): the overlay's text, which nothing else in the scene reaches.
white() {
    convert "$ARTIFACTS/$1.png" -crop "$2" +repage -separate -evaluate-sequence min \
        -threshold 97% -format '%[fx:mean]' info:
}

# True when a region is one flat colour R,G,B (0..255, within 2).
flat_colour() {
    local stats
    stats=$(convert "$ARTIFACTS/$1.png" -crop "$2" +repage \
        -format '%[fx:mean.r*255] %[fx:mean.g*255] %[fx:mean.b*255] %[fx:standard_deviation*255]' info:)
    awk -v s="$stats" -v want="$3" 'BEGIN {
        split(s, m, " "); split(want, w, ",");
        for (i = 1; i <= 3; i++) { d = m[i] - w[i]; if (d < -2 || d > 2) exit 1 }
        exit !(m[4] < 2) }'
}

# Right-clicks at (x, y) until the menu shows there (a window that has just
# been mapped may miss the first click); leaves the screenshot NAME.
open_menu() {
    local x=$1 y=$2 name=$3
    for _ in 1 2 3 4 5; do
        xdotool mousemove "$x" "$y" sleep 0.2 click 3 sleep 0.5
        shot "$name"
        flat_colour "$name" "100x4+$((x + 30))+$((y + 2))" 231,231,235 && return 0
    done
    fail "the menu did not open at $x,$y"
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
