#!/usr/bin/env bash
# Custom Background with pictures that take a while to decode, in the real
# program. A restored show's first picture is on the very first frame. A
# large picture added through the file chooser is made while the frames go
# on, its row coming once it is made; a picture whose data breaks off only
# deep inside fails then, with its message and no row.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_desktop

SETTINGS=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
PICS=$TEST_HOME/pictures
mkdir -p "$XDG_CACHE_HOME/vantrel" "$PICS"
convert -size 8000x8000 xc:lime -quality 90 "$PICS/big.jpg"
convert -size 64x64 xc:red "$PICS/red.png"
# A PNG whose header is whole and whose pixel data stops half way.
convert -size 1000x1000 gradient:red-blue "$PICS/whole.png"
head -c $(($(stat -c %s "$PICS/whole.png") / 2)) "$PICS/whole.png" >"$PICS/broken.png"

{
    no_fish
    cat <<INI
[Custom Images]
RepeatImage=1
OwnImage=1
ImageTime=10
ImageSum=2
ImageList0=$PICS/big.jpg
ImageList1=$PICS/red.png
CurImageNo=0
INI
} >"$SETTINGS"
export VANTREL_TEST_CAPTURE=$TEST_HOME/first.ppm VANTREL_TEST_CAPTURE_TICK=0
start_app
wait_ticks 2
check "the first frame already shows the restored show's first picture ($(water_of "$VANTREL_TEST_CAPTURE"))" \
    test "$(water_of "$VANTREL_TEST_CAPTURE")" = G
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
unset VANTREL_TEST_CAPTURE VANTREL_TEST_CAPTURE_TICK

no_fish >"$SETTINGS"
rm -f "$VANTREL_TEST_MESSAGES"
start_app
wait_ticks 5
open_dialog 9 '^Vantrel - Custom Backgrounds$' loading
click_unit 7 112 55 11   # Add Image
choose_file "$PICS/big.jpg"
# Waits for the status to meet a condition on the rows (rows) and the
# pictures being made (making); false when it never does.
_status_holds() {
    awk -F= -v cond="$1" '{ v[$1] = $2 } END {
        rows = v["ownpictures"]; making = v["picturesmaking"]
        exit !((cond == "making") ? making == 1 : (cond == "row") ? rows == 1 && making == 0 : 0) }' \
        "$VANTREL_TEST_STATUS" 2>/dev/null
}
wait_status() { until_true "$LIMIT" _status_holds "$1"; }
check "the added picture is being made" wait_status making
start=$(status ticks)
# Three ticks pass while the picture is still being made.
seen=""
_made_or_ticked() { pictures_made && return 0; [ "$(status ticks)" -ge $((start + 3)) ] && seen=yes; }
until_true "$LIMIT" _made_or_ticked || true
check "  ... while the frames go on (ticks $start to $(status ticks))" test -n "$seen"
check "  ... the chooser gone from the screen" test -z "$(xdotool search --onlyvisible --name '^Select a file$' || true)"
check "  ... and no row yet" test "$(status ownpictures)" = 0
check "its row comes once it is made" wait_status row
check "  ... without a message" test -z "$(messages)"

click_unit 7 112 55 11
choose_file "$PICS/broken.png"
_refused() { [ -n "$(messages)" ] && pictures_made; }
until_true "$LIMIT" _refused || true
check "a picture that breaks off deep inside says why ($(messages))" grep -q "^Vantrel|纹理加载失败：." <(messages)
check "  ... and adds no row" test "$(status ownpictures)" = 1
