#!/usr/bin/env bash
# An upright display: every display takes a landscape frustum's shape, so on
# a display taller than wide the picture ends short of the top and bottom
# edges. Those bands stay dark frame after frame (only bubbles and light
# drawn over them), rather than keeping what earlier frames left there.
source "$(dirname "$0")/lib.sh"
start_xvfb 600x800
SETTINGS_DIR=$XDG_CACHE_HOME/vantrel
mkdir -p "$SETTINGS_DIR"
printf '[Aquarium Settings]\nQIPAONUM=1000\n' >"$SETTINGS_DIR/VantrelSet.ini"

FRAME=$ARTIFACTS/portrait.ppm
rm -f "$FRAME"
VANTREL_TEST_CAPTURE=$FRAME VANTREL_TEST_CAPTURE_TICK=60 start_app
frame_written() { [ -f "$FRAME" ] && return 0; kill -0 "$APP_PID" 2>/dev/null || fail "program ended early"; return 1; }
until_true "$LIMIT" frame_written || true
check "frame of tick 60 written" test -f "$FRAME"
band() { convert "$FRAME" -crop "$1" +repage -colorspace Gray -format '%[fx:mean]' info:; }
top=$(band 600x12+0+0) bottom=$(band 600x70+0+728) middle=$(band 600x400+0+200)
check "the picture fills the middle ($middle)" above "$middle" 0.1
check "the band above the picture stays dark ($top)" above 0.3 "$top"
check "the band below the picture stays dark ($bottom)" above 0.3 "$bottom"
echo "1 passed, 0 failed"
