#!/usr/bin/env bash
# The user's own pictures in the real program, on one virtual 1920 x 1080
# display with software GL on two rendering threads. Arguments: the swap
# counter (swapcount.so), a folder for screenshots, then one or more builds
# of the program, each measured in turn (an A/B comparison in one run).
#   - Adding a 4096 x 4096 JPEG through the file chooser: the frame rate
#     over the three seconds after Enter, against the same with a 64 x 64
#     picture (the chooser and the dialog cost frames of their own); the
#     longest gap between two frames; when the chooser left the screen and
#     the frame after that.
#   - Start-up on two cores with ten 4096 x 4096 JPEGs restored (Repeat
#     All, own pictures on), and with the list empty: launch to the first
#     frame, and the peak resident memory once every picture is made.
# Reports; asserts nothing.
set -euo pipefail
SWAPCOUNT=$(realpath "$1")
ARTIFACTS=$2
shift 2
APPS=("$@")
source "$(dirname "$0")/../../tests/gui/lib.sh" "${APPS[0]}" "$ARTIFACTS"
start_xvfb 1920x1080
export LP_NUM_THREADS=2
SETTINGS=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
PICS=$TEST_HOME/pictures
mkdir -p "$XDG_CACHE_HOME/vantrel" "$PICS"

# Photograph-like pictures of about 2 MB: smooth plasma, enlarged.
for i in $(seq 0 9); do
    convert -seed "$i" -size 512x512 plasma:fractal -resize 4096x4096 -quality 90 "$PICS/big$i.jpg"
done
echo "pictures: 4096 x 4096 JPEG, $(du -k "$PICS/big0.jpg" | cut -f1) KB each"
convert -size 64x64 xc:red "$PICS/small.png"

fifty_fish() {
    echo "[Fish Number]"
    for s in $(seq 0 149); do
        case $s in 0 | 6 | 9 | 25 | 26 | 27 | 28 | 30 | 31 | 39) echo "Fish$s=5" ;; *) echo "Fish$s=0" ;; esac
    done
}
now_ms() { date +%s%3N; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# Adds picture $2 with build $1 through the chooser; prints when it was
# made, the frames per second over the WINDOW_MS after Enter and the longest
# gap between two frames in that window, and when the chooser left the
# screen and the frame after that.
add_picture() {
    local app=$1 picture=$2 times=$TEST_HOME/times
    fifty_fish >"$SETTINGS"
    rm -f "$times" "$VANTREL_TEST_STATUS"
    SWAPCOUNT_TIMES=$times LD_PRELOAD=$SWAPCOUNT "$app" >/dev/null 2>&1 &
    APP_PID=$!
    wait_ticks 20
    open_dialog 9 '^Vantrel - Custom Backgrounds$' add >/dev/null
    click_unit 7 112 55 11  # Add Image
    choose_file "$picture"
    local enter=$CHOSEN_MS gone="" made=""
    # Made when the row is there. A build that says nothing of its pictures
    # makes the picture in one go: in the longest gap of the window.
    for _ in $(seq 1 3000); do
        [ -z "$gone" ] && [ -z "$(xdotool search --onlyvisible --name '^Select a file$' 2>/dev/null || true)" ] &&
            gone=$(now_ms)
        [ -z "$made" ] && [ "$(status ownpictures)" = 1 ] && made=$(now_ms)
        [ -n "$gone" ] && { [ -n "$made" ] || [ -z "$(status ownpictures)" ]; } && break
        sleep 0.01
    done
    sleep $((WINDOW_MS / 1000 + 1))
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
    # The frames' times kept beside the screenshots, with the moments that matter.
    { echo "# enter $enter gone ${gone:-} made ${made:-}"; cat "$times"; } \
        >"$ARTIFACTS/frame-times-build$BUILD_NO-$(basename "$picture" | cut -d. -f1).txt"
    awk -v enter="$enter" -v made="${made:-0}" -v gone="${gone:-0}" -v window="$WINDOW_MS" '
        { t[NR] = $1 }
        END {
            end = enter + window
            for (i = 2; i <= NR; i++) {
                if (t[i] > enter && t[i] <= end) frames++
                if (t[i] > enter && t[i - 1] < end && t[i] - t[i - 1] > gap) { gap = t[i] - t[i - 1]; gapEnd = t[i] }
                if (!next_after_gone && t[i] > gone) next_after_gone = t[i]
            }
            if (!made) made = gapEnd
            printf "%d %.1f %d %d %d\n", made - enter, frames * 1000 / window, gap, gone - enter, next_after_gone - gone
        }' "$times"
}

# The same add with a 64 x 64 picture and with the big one: what the big
# picture's making costs the frames, the chooser's own cost set apart.
compare_adds() {
    local small big
    small=$(add_picture "$1" "$PICS/small.png")
    big=$(add_picture "$1" "$PICS/big0.jpg")
    awk -v s="$small" -v b="$big" 'BEGIN {
        split(s, x, " "); split(b, y, " ")
        printf "  64 x 64 PNG:       made after %4d ms, %.1f frames/s, longest gap %4d ms\n", x[1], x[2], x[3]
        printf "  4096 x 4096 JPEG:  made after %4d ms, %.1f frames/s, longest gap %4d ms\n", y[1], y[2], y[3]
        printf "  frame rate kept while the big one is made: %.0f %% (target at least 95 %%, longest gap at most 100 ms)\n", 100 * y[2] / x[2]
        printf "  the chooser left the screen %d ms after Enter, the next frame %d ms after that\n", y[4], y[5]
    }'
}
WINDOW_MS=3000

# Launch to the first frame on two cores, then the peak resident memory
# once no picture is being made any more.
start_up() {
    local app=$1 start end hwm
    rm -f "$VANTREL_TEST_STATUS"
    start=$(date +%s%N)
    taskset -c 0,1 "$app" >/dev/null 2>&1 &
    APP_PID=$!
    until grep -q '^ticks=[1-9]' "$VANTREL_TEST_STATUS" 2>/dev/null; do sleep 0.005; done
    end=$(date +%s%N)
    for _ in $(seq 1 3000); do
        [ "$(status picturesmaking)" != "" ] && [ "$(status picturesmaking)" != 0 ] || break
        sleep 0.05
    done
    hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$APP_PID/status")
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
    echo "  first frame after $(((end - start) / 1000000)) ms, peak RSS $((hwm / 1024)) MB"
}

ten_pictures() {
    fifty_fish
    echo "[Custom Images]"
    printf 'RandomImage=0\nCycImage=1\nRepeatImage=0\nOwnImage=1\nImageTime=10\nImageSum=10\n'
    for i in $(seq 0 9); do echo "ImageList$i=$PICS/big$i.jpg"; done
}

BUILD_NO=0
for app in "${APPS[@]}"; do
    BUILD_NO=$((BUILD_NO + 1))
    echo "== build $BUILD_NO: $app"
    echo "adding a picture through the chooser, frames over the $WINDOW_MS ms after Enter (load $(load))"
    compare_adds "$app"
    echo "start-up with ten 4096 x 4096 JPEGs in the list, two cores (load $(load))"
    for run in 1 2 3; do
        ten_pictures >"$SETTINGS"
        start_up "$app"
    done
    echo "start-up with the list empty, two cores (load $(load))"
    for run in 1 2 3; do
        fifty_fish >"$SETTINGS"
        start_up "$app"
    done
done
