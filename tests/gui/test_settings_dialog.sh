#!/usr/bin/env bash
# Aquarium Settings in the real program: a thumbnail picks the picture the
# aquarium shows and the dialog's timer saves it while it stays open; the
# thumbnails show their pictures with the labels that lie over them; the
# LEDs, the bubbles slider and the arrows reach the settings file; the close
# box and Esc hide it, and reopening keeps the state; the colour chooser
# cancelled with Esc changes nothing.
source "$(dirname "$0")/lib.sh"
start_xvfb 1600x1000
start_desktop
INI=$XDG_CACHE_HOME/vantrel/VantrelSet.ini
start_app
wait_ticks 5

visible() { test -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)"; }
key() { sed -n "s/^$1=//p" "$INI" 2>/dev/null | tr -d '\r'; }
key_is() { [ "$(key "$1")" = "$2" ]; }
# Waits for KEY=VALUE, as the dialog's timer saves it; false when it never
# does.
saved() { until_true "$LIMIT" key_is "$1" "$2" || { echo "  $1 reads $(key "$1")" >&2; return 1; }; }
# True when the LED at dialog units (x, y) is lit green.
led_on() {
    shot led
    local g; g=$(convert "$ARTIFACTS/led.png" -crop "4x4+$((X + 4 + 2 * $1 + 8))+$((Y + 26 + 2 * $2 + 7))" +repage \
        -format '%[fx:round(mean.g*255)] %[fx:round(mean.r*255)]' info:)
    awk -v s="$g" 'BEGIN { split(s, c, " "); exit !(c[1] > 200 && c[2] < 80) }'
}

open_dialog 7 "^Vantrel - Settings\$" first
shot before
# Every thumbnail shows its picture at once, exactly as the build made it
# (up to its last two columns, which the third's neighbour covers).
THUMBS=$(dirname "$APP")/assets/settings_thumbs.rgb
# Pixels that differ between thumbnail K as built and as shown, W x H.
differing() {
    local part="[$(($2 - 4))x$3+0+0]"
    compare -metric AE -fuzz 3% "$ARTIFACTS/thumb$1.png$part" "$ARTIFACTS/shown$1.png$part" null: 2>&1 || true
}
offset=0 k=0
for t in "9 16 120 66" "130 16 125 68" "257 16 125 68" "381 16 120 66" "505 16 120 66" \
         "9 91 120 66" "130 91 120 66" "256 91 120 68" "380 91 120 68" "505 91 120 66"; do
    read -r tx ty tw th <<<"$t"
    size=$((2 * tw))x$((2 * th))
    dd if="$THUMBS" iflag=skip_bytes,count_bytes skip=$offset count=$((12 * tw * th)) bs=64K status=none |
        convert -size "$size" -depth 8 rgb:- "$ARTIFACTS/thumb$k.png"
    convert "$ARTIFACTS/before.png" -crop "$size+$((X + 4 + 2 * tx))+$((Y + 26 + 2 * ty))" +repage "$ARTIFACTS/shown$k.png"
    differ=$(differing "$k" $((2 * tw)) $((2 * th)))
    if [ "$k" = 2 ]; then third=$differ
    else check "thumbnail $((k + 1)) shows its picture ($differ pixels differ)" test "$differ" -lt 40; fi
    offset=$((offset + 12 * tw * th)) k=$((k + 1))
done
# The third is its picture with the three labels over it.
check "thumbnail 3 shows its picture with the labels over it ($third pixels differ)" \
    test "$third" -gt 300 -a "$third" -lt 2000
click_unit 505 91 120 66
check "thumbnail 10: BACKGROUND=9 saved" saved BACKGROUND 9
check "thumbnail 10: Repeat One saved" saved HjRepeatImage 1
# The band above the dialog shows the aquarium's background picture.
b=$(mean before 1500x120+50+40)
band_changed() { a=$(mean after 1500x120+50+40); awk -v a="$a" -v b="$b" 'BEGIN { d = a - b; exit !(d > 0.02 || d < -0.02) }'; }
shot_until after band_changed || true
check "the aquarium shows picture 10 ($b -> $a)" band_changed

check "Rainbow starts on" led_on 287 203
click_unit 287 203 10 9
check "Rainbow clicked while on stays on" led_on 287 203
check "Rainbow still saved" saved GradientType 0

before_bubbles=$(key QIPAONUM)
bx=$((X + 4 + 2 * 363)) by=$((Y + 26 + 2 * 221 + 13))
for step in "mousemove $((bx + 22)) $by mousedown 1" "mousemove $((bx + 120)) $by" "mousemove $((bx + 180)) $by" \
    "mouseup 1"; do
    xdotool $step
    settle
done
until_true "$LIMIT" not key_is QIPAONUM "$before_bubbles" || true
check "dragging the bubbles slider changes QIPAONUM ($before_bubbles -> $(key QIPAONUM))" \
    test "$(key QIPAONUM)" != "$before_bubbles"

click_unit 37 184 26 8
check "Next from 10 gives 1" saved HjImageNo 0
click_unit 13 184 24 8
check "Prev from 1 gives 10" saved HjImageNo 9

# Pulse, then the close box. That the close box saves before the dialog's
# next tick is a test of its own (tests/paint), where no timer runs. The
# close box is clicked once Pulse is handled: the toolkit hands a click
# that comes in one batch with the click before it to the window that
# took that one.
click_unit 287 212 10 9
click_at $((X + 1276 - 21)) $((Y + 15))
check "the close box hides it" wait_hidden "^Vantrel - Settings\$"
check "Pulse is saved" saved GradientType 1

open_dialog 7 "^Vantrel - Settings\$" again
key_to_esc() { xdotool windowfocus "$WID" 2>/dev/null || true; xdotool key Escape; }
key_to_esc
check "Esc hides it" wait_hidden "^Vantrel - Settings\$"
open_dialog 7 "^Vantrel - Settings\$" reopened
check "reopened: Pulse kept" led_on 287 212
check "reopened: Rainbow off" not led_on 287 203
check "reopened: picture 10 kept" saved BACKGROUND 9
check "reopened: Pulse still saved" saved GradientType 1
shot reopened

# The swatch opens the system colour chooser, which offers black; Esc there
# changes nothing, its Select button takes the colour.
chooser() {
    click_unit 265 180 44 11
    CHOOSER=$(wait_visible '^Choose colour$')
    check "the swatch opens the colour chooser" test -n "$CHOOSER"
    settle
    if [ "$1" = Escape ]; then
        focus "$CHOOSER"
        xdotool key Escape
    else
        local cx cy cw ch
        read -r cx cy cw ch <<<"$(xdotool getwindowgeometry "$CHOOSER" | tr -d '\n' |
            sed 's/.*Position: \([-0-9]*\),\([-0-9]*\).*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/')"
        click_at $((cx + cw - 55)) $((cy + ch - 29))
    fi
    check "$1 closes the chooser" wait_hidden '^Choose colour$'
}
# Every save writes all the keys: once Rainbow, clicked after Esc, is
# saved, so is whatever Esc did.
front=$(key FRONTCOLOR)
chooser Escape
click_unit 287 203 10 9
check "Rainbow clicked after the chooser is saved" saved GradientType 0
check "Esc in the chooser leaves FRONTCOLOR=$front" test "$(key FRONTCOLOR)" = "$front"
chooser Select
check "Select in the chooser stores black ($front -> $(key FRONTCOLOR))" saved FRONTCOLOR 0
