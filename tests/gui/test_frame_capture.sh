#!/usr/bin/env bash
# The test-only frame capture: two runs with the same settings write the same
# frame of a given tick, pixel for pixel, and that frame is the aquarium (the
# picture fills it), with the Ripple tool's waves running too. Comparing a
# build's frames with another's rests on this. A front colour tints the
# picture.
source "$(dirname "$0")/lib.sh"
start_xvfb 800x600
SETTINGS_DIR=$XDG_CACHE_HOME/vantrel

capture() {
    rm -rf "$SETTINGS_DIR" "$VANTREL_TEST_STATUS"
    mkdir -p "$SETTINGS_DIR"
    {
        echo "[Fish Number]"
        for s in $(seq 0 149); do
            case $s in 0 | 6 | 9) echo "Fish$s=3" ;; *) echo "Fish$s=0" ;; esac
        done
        # The built-in pictures take turns by the clock, which a busy
        # machine reaches before the frame: the longest interval keeps the
        # first picture.
        printf '[Aquarium Settings]\nHjImageTime=9999\n%b' "${3:-}"
    } >"$SETTINGS_DIR/VantrelSet.ini"
    capture_frame "$1" 40 "${2:-}"
}

rm -f "$ARTIFACTS"/capture-*.ppm
capture capture-first
capture capture-second
capture capture-ripple-first "400,300 150,120 700,500"
capture capture-ripple-second "400,300 150,120 700,500"
# Half-bright grey, as the colour chooser stores it (0xBBGGRR).
capture capture-grey "" 'FRONTCOLOR=8421504\n'
check "the frame is 800 x 600" test "$(identify -format %wx%h "$ARTIFACTS/capture-first.ppm")" = 800x600
check "the picture fills the frame (no black corner)" \
    above "$(convert "$ARTIFACTS/capture-first.ppm" -crop 40x40+0+0 +repage -colorspace Gray -format '%[fx:mean]' info:)" 0.05
check "both runs drew the same pixels" cmp -s "$ARTIFACTS/capture-first.ppm" "$ARTIFACTS/capture-second.ppm"
check "both runs with waves drew the same pixels" \
    cmp -s "$ARTIFACTS/capture-ripple-first.ppm" "$ARTIFACTS/capture-ripple-second.ppm"
check "the waves moved the picture" not cmp -s "$ARTIFACTS/capture-first.ppm" "$ARTIFACTS/capture-ripple-first.ppm"
picture=400x200+0+100
plain=$(convert "$ARTIFACTS/capture-first.ppm" -crop $picture +repage -colorspace Gray -format '%[fx:mean]' info:)
grey=$(convert "$ARTIFACTS/capture-grey.ppm" -crop $picture +repage -colorspace Gray -format '%[fx:mean]' info:)
check "a grey front colour darkens the picture by about half ($plain -> $grey)" \
    awk -v a="$plain" -v b="$grey" 'BEGIN { r = b / a; exit !(r > 0.4 && r < 0.7) }'
echo "1 passed, 0 failed"
